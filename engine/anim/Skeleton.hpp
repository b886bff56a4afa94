// 2D skeletal figures in our own JSON format: slots with attachments chosen by name from
// skins, and named animations (length, loop flag, attachment and colour keys per slot, events).
//
//   {"name": "mantis",
//    "slots": [{"name": "tou", "attachment": "tou_1", "color": [1, 1, 1, 1]}],
//    "skins": {"default": {"tou": {"tou_1": {"image": "Spine/tou_1.png", "width": 64, "height": 64,
//                                            "x": 0, "y": 0}, "tou_2": {}}}},
//    "animations": [{"name": "daiji", "duration": 1.2, "loop": true,
//                    "slots": {"tou": {"attachment": [{"time": 0, "name": "tou_2"}],
//                                      "color": [{"time": 0, "color": [1, 1, 1, 1]}]}},
//                    "events": [{"time": 0.5, "name": "hit", "int": 0, "float": 0, "string": ""}]}]}
//
// The animation state plays one entry per track and queues more (AddAnimation with a delay);
// time left over when one entry hands over to the next goes to the next. Start, complete
// (once per loop), end and key events are queued while the state updates and delivered
// after it, entry listener first, then the state's listeners.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.hpp"

namespace engine {

struct SkeletonData {
  struct AttachmentData {
    std::string name, image;
    float width = 0, height = 0;
    Vec2 offset;
  };
  struct SlotData {
    std::string name;
    std::string attachment;  // setup pose; empty for none
    Color color = Color::white();
  };
  struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
  };
  struct ColorKey {
    float time = 0;
    Color color;
  };
  struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };
  struct SlotTimeline {
    int slot = -1;
    std::vector<AttachmentKey> attachments;
    std::vector<ColorKey> colors;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // by time
  };
  using Skin = std::map<std::string, std::map<std::string, AttachmentData>>;  // slot -> name -> data

  std::string name;
  std::vector<SlotData> slots;
  std::map<std::string, Skin> skins;
  std::vector<Animation> animations;

  const Animation* FindAnimation(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  std::vector<std::string> AnimationNames() const;

  // Null and a message in *error on malformed data.
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& j, std::string* error = nullptr);
  static std::shared_ptr<SkeletonData> Parse(const std::string& text, std::string* error = nullptr);
};

struct Slot {
  const SkeletonData::SlotData* data = nullptr;
  std::string attachmentName;
  Color color = Color::white();
  const std::string& name() const { return data->name; }
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Slot>& slots() { return slots_; }
  Slot* FindSlot(const std::string& name);
  // The "default" skin until one is set. False (and unchanged) for an unknown skin.
  bool SetSkin(const std::string& name);
  const std::string& skinName() const { return skin_; }
  // Empty attachment name clears the slot. False and a warning for an unknown slot or attachment.
  bool SetAttachment(const std::string& slot, const std::string& attachment);
  // Looks in the current skin, then the default skin.
  const SkeletonData::AttachmentData* GetAttachment(const std::string& slot, const std::string& attachment) const;
  void SetSlotsToSetupPose();
  void SetToSetupPose() { SetSlotsToSetupPose(); }

  Color color = Color::white();  // tint of the whole figure
  bool flipX = false;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Slot> slots_;
  std::string skin_ = "default";
};

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const SkeletonData::EventKey&)>;

  const std::string& animationName() const { return name_; }
  const SkeletonData::Animation* animation() const { return animation_; }
  bool isEmpty() const { return animation_ == nullptr; }
  int trackIndex() const { return track_; }
  float animationEnd() const { return animation_ ? animation_->duration : 0; }
  // Time into the animation (wrapped on loops, held at the end otherwise).
  float AnimationTime() const;
  bool IsComplete() const { return trackTime >= animationEnd(); }

  bool loop = false;
  float trackTime = 0;
  float delay = 0;
  float timeScale = 1;

  Listener Start, Complete, End;
  EventListener Event;

 private:
  friend class AnimationState;
  std::string name_;
  const SkeletonData::Animation* animation_ = nullptr;
  int track_ = 0;
  float last_ = -1;  // trackTime at the previous update; -1 before the first
  bool started_ = false, ended_ = false;
  TrackEntryPtr next_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Replaces what the track plays (its queue too). Null and a warning for an unknown name.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  // Queues after the last entry of the track: delay <= 0 counts from that entry's end
  // (its duration plus delay); an empty track starts it after the delay.
  TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
  // No animation: the figure keeps its current pose. Mixing is not modelled.
  TrackEntryPtr SetEmptyAnimation(int track, float mixDuration = 0);
  TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntryPtr GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float timeScale = 1;

  // Listeners for every entry of the state; the id removes one.
  int AddStartListener(TrackEntry::Listener l) { return Listen(start_, std::move(l)); }
  int AddCompleteListener(TrackEntry::Listener l) { return Listen(complete_, std::move(l)); }
  int AddEndListener(TrackEntry::Listener l) { return Listen(end_, std::move(l)); }
  int AddEventListener(TrackEntry::EventListener l);
  void RemoveListener(int id);

  void Update(float dt);
  void Apply(Skeleton& skeleton) const;

 private:
  enum class Kind { Start, Complete, End, Event };
  struct Queued {
    Kind kind;
    TrackEntryPtr entry;
    SkeletonData::EventKey key;
  };
  TrackEntryPtr NewEntry(int track, const std::string& name, const SkeletonData::Animation* a, bool loop);
  void SetCurrent(int track, TrackEntryPtr e);
  // Appends after the last queued entry; the delay counts on the track time of the entry it follows.
  static void QueueAfter(TrackEntry* current, const TrackEntryPtr& e, float delay);
  void Keys(const TrackEntryPtr& e, float from, float to);
  void Drain();
  int Listen(std::vector<std::pair<int, TrackEntry::Listener>>& v, TrackEntry::Listener l);
  TrackEntryPtr& Track(int track);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<TrackEntryPtr> tracks_;
  std::vector<Queued> queue_;
  bool draining_ = false;
  int nextListener_ = 1;
  std::vector<std::pair<int, TrackEntry::Listener>> start_, complete_, end_;
  std::vector<std::pair<int, TrackEntry::EventListener>> event_;
};

}  // namespace engine
