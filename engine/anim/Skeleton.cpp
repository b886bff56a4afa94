/*
 * Loads 2D figures from JSON and plays named animations on them. SkeletonData is the parsed form,
 * read by both Skeleton, which holds the current attachment and colour of its slots, and
 * AnimationState, which holds one current entry per track. Update advances track times and queues
 * start, event, complete and end records, Drain hands these to listeners, and Apply writes the
 * resulting pose into a skeleton. Slots and entries hold raw pointers into the data, so its lists
 * must not change while they are in use. Timelines address slots by index, so a state may only
 * pose a skeleton built from the same data.
 */
#include "engine/anim/Skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"

namespace engine {

using json = nlohmann::json;

namespace {
Color ColorOf(const json& j) {
  // Alpha may be left out and is then 1. The throw ends in FromJson's catch and becomes its error
  // message.
  if (!j.is_array() || j.size() < 3) throw std::runtime_error("a colour is an array [r, g, b, a]");
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.f};
}
}  // namespace

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& n) const {
  for (auto& a : animations)
    if (a.name == n) return &a;
  return nullptr;
}

// The index is also valid in Skeleton::slots_, which is built in the same order. Callers test for
// -1 before they cast to size_t.
int SkeletonData::FindSlot(const std::string& n) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == n) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
  std::vector<std::string> out;
  for (auto& a : animations) out.push_back(a.name);
  return out;
}

// Slots are read first because skins and timelines are checked against them by name. value() gives
// its default only for a missing key; a value of the wrong type throws, like the explicit checks,
// and ends in the catch.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& j, std::string* error) {
  auto d = std::make_shared<SkeletonData>();
  try {
    if (!j.is_object()) throw std::runtime_error("skeleton is not an object");
    d->name = j.value("name", "");
    // value() returns copies, and items() only refers to its json, so the copies need named locals
    // that outlive the loops.
    const json slotsJ = j.value("slots", json::array()), skinsJ = j.value("skins", json::object()),
               animsJ = j.value("animations", json::array());
    for (auto& s : slotsJ) {
      SlotData sd;
      sd.name = s.at("name").get<std::string>();
      sd.attachment = s.value("attachment", "");
      if (s.contains("color")) sd.color = ColorOf(s["color"]);
      if (sd.name.empty() || d->FindSlot(sd.name) >= 0) throw std::runtime_error("slot name empty or repeated: " + sd.name);
      d->slots.push_back(sd);
    }
    for (auto& [skinName, skin] : skinsJ.items())
      for (auto& [slotName, atts] : skin.items()) {
        if (d->FindSlot(slotName) < 0) throw std::runtime_error("skin " + skinName + ": unknown slot " + slotName);
        for (auto& [attName, a] : atts.items()) {
          AttachmentData ad;
          ad.name = attName;
          ad.image = a.value("image", "");
          ad.width = a.value("width", 0.f);
          ad.height = a.value("height", 0.f);
          ad.offset = {a.value("x", 0.f), a.value("y", 0.f)};
          d->skins[skinName][slotName][attName] = ad;
        }
      }
    for (auto& a : animsJ) {
      Animation an;
      an.name = a.at("name").get<std::string>();
      an.duration = a.value("duration", 0.f);
      an.loop = a.value("loop", false);
      if (an.name.empty() || d->FindAnimation(an.name)) throw std::runtime_error("animation name empty or repeated: " + an.name);
      if (an.duration < 0) throw std::runtime_error("animation " + an.name + ": negative duration");
      const json timelines = a.value("slots", json::object());
      for (auto& [slotName, tl] : timelines.items()) {
        SlotTimeline st;
        st.slot = d->FindSlot(slotName);
        if (st.slot < 0) throw std::runtime_error("animation " + an.name + ": unknown slot " + slotName);
        const json attKeys = tl.value("attachment", json::array()), colorKeys = tl.value("color", json::array());
        for (auto& k : attKeys) st.attachments.push_back({k.value("time", 0.f), k.value("name", "")});
        for (auto& k : colorKeys) st.colors.push_back({k.value("time", 0.f), ColorOf(k.at("color"))});
        auto byTime = [](const auto& x, const auto& y) { return x.time < y.time; };
        // Apply takes the last attachment key at or before the current time, so keys must be in
        // time order. The stable sort keeps file order for equal times: of two keys at 0.5, the
        // one written later wins.
        std::stable_sort(st.attachments.begin(), st.attachments.end(), byTime);
        std::stable_sort(st.colors.begin(), st.colors.end(), byTime);
        an.slots.push_back(std::move(st));
      }
      const json eventsJ = a.value("events", json::array());
      for (auto& e : eventsJ)
        an.events.push_back({e.value("time", 0.f), e.at("name").get<std::string>(), e.value("int", 0),
                             e.value("float", 0.f), e.value("string", "")});
      std::stable_sort(an.events.begin(), an.events.end(), [](auto& x, auto& y) { return x.time < y.time; });
      d->animations.push_back(std::move(an));
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  return d;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, std::string* error) {
  // The last argument turns exceptions off, so bad text gives a discarded value instead of a
  // throw.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not valid JSON";
    return nullptr;
  }
  return FromJson(j, error);
}

// ---- Skeleton ----

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // The slots start in the setup pose. The data is dereferenced here, so it must not be null.
  for (auto& s : data_->slots) slots_.push_back({&s, s.attachment, s.color});
}

Slot* Skeleton::FindSlot(const std::string& n) {
  int i = data_->FindSlot(n);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

// Changes only where GetAttachment looks; slots keep their attachment names. Even "default" is
// refused when the data has no skin of that name.
bool Skeleton::SetSkin(const std::string& n) {
  if (!data_->skins.count(n)) {
    Log::Warning("Skeleton " + data_->name + ": no skin " + n);
    return false;
  }
  skin_ = n;
  return true;
}

const SkeletonData::AttachmentData* Skeleton::GetAttachment(const std::string& slot, const std::string& att) const {
  // Two passes: the current skin, then the null pointer, which stands for "default". A skin
  // lacking the slot or the name moves on to the next pass, so a skin need list only what differs
  // from the default one.
  for (const std::string* skin : {&skin_, static_cast<const std::string*>(nullptr)}) {
    auto it = data_->skins.find(skin ? *skin : std::string("default"));
    if (it == data_->skins.end()) continue;
    auto s = it->second.find(slot);
    if (s == it->second.end()) continue;
    auto a = s->second.find(att);
    if (a != s->second.end()) return &a->second;
  }
  return nullptr;
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& att) {
  Slot* s = FindSlot(slot);
  if (!s) {
    Log::Warning("Skeleton " + data_->name + ": no slot " + slot);
    return false;
  }
  if (!att.empty() && !GetAttachment(slot, att)) {
    Log::Warning("Skeleton " + data_->name + ": no attachment " + att + " for slot " + slot);
    return false;
  }
  s->attachmentName = att;
  return true;
}

void Skeleton::SetSlotsToSetupPose() {
  for (auto& s : slots_) {
    s.attachmentName = s.data->attachment;
    s.color = s.data->color;
  }
}

// ---- TrackEntry ----

float TrackEntry::AnimationTime() const {
  float d = animationEnd();
  if (d <= 0) return 0;
  if (loop) return std::fmod(trackTime, d);
  return std::min(trackTime, d);
}

// ---- AnimationState ----

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Grows the list on demand and treats a negative index as track 0, as NewEntry does. The reference
// holds only until a later call grows the list again.
TrackEntryPtr& AnimationState::Track(int track) {
  if (track < 0) track = 0;
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::NewEntry(int track, const std::string& name, const SkeletonData::Animation* a, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->name_ = name;
  e->animation_ = a;
  e->track_ = track < 0 ? 0 : track;
  e->loop = loop;
  return e;
}

// The End record shares ownership of the outgoing entry, so that entry survives its replacement
// until Drain has told the listeners. End goes in before Start. An entry with a delay gets its
// Start from Update once the delay has run out, and a null e just empties the track.
void AnimationState::SetCurrent(int track, TrackEntryPtr e) {
  TrackEntryPtr& slot = Track(track);
  if (slot && !slot->ended_) {
    slot->ended_ = true;
    queue_.push_back({Kind::End, slot, {}});
    // Queued entries that never started end too.
    for (TrackEntryPtr n = slot->next_; n; n = n->next_) n->ended_ = true;
    slot->next_.reset();
  }
  slot = std::move(e);
  if (slot && slot->delay <= 0) {
    slot->started_ = true;
    queue_.push_back({Kind::Start, slot, {}});
  }
}

// An unknown name returns before SetCurrent, so the track plays on undisturbed. Drain delivers the
// new entry's Start before this returns, so a Start listener put on the returned entry comes too
// late, unless the call was made from a listener and the running drain delivers it afterwards.
TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const auto* a = data_->FindAnimation(name);
  if (!a) {
    Log::Warning("AnimationState: no animation " + name + " in " + data_->name);
    return nullptr;
  }
  auto e = NewEntry(track, name, a, loop);
  SetCurrent(track, e);
  Drain();
  return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float /*mixDuration*/) {
  auto e = NewEntry(track, "<empty>", nullptr, false);
  SetCurrent(track, e);
  Drain();
  return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  const auto* a = data_->FindAnimation(name);
  if (!a) {
    Log::Warning("AnimationState: no animation " + name + " in " + data_->name);
    return nullptr;
  }
  auto e = NewEntry(track, name, a, loop);
  TrackEntryPtr& cur = Track(track);
  // A free track, or one with a lone empty entry, takes the new entry at once, and Update counts
  // its delay down. Otherwise the delay becomes a mark on the track time of the entry before it.
  if (!cur || (cur->isEmpty() && !cur->next_)) {
    e->delay = std::max(0.f, delay);
    SetCurrent(track, e);
  } else {
    QueueAfter(cur.get(), e, delay);
  }
  Drain();
  return e;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float /*mix*/, float delay) {
  auto e = NewEntry(track, "<empty>", nullptr, false);
  TrackEntryPtr& cur = Track(track);
  if (!cur) {
    e->delay = std::max(0.f, delay);
    SetCurrent(track, e);
  } else {
    QueueAfter(cur.get(), e, delay);
  }
  Drain();
  return e;
}

// After an entry of 1.2 seconds, a delay of 0 stores 1.2, -0.2 stores 1.0 and 0.5 stores 0.5. For
// a looping entry, 1.2 is the end of its first loop.
void AnimationState::QueueAfter(TrackEntry* current, const TrackEntryPtr& e, float delay) {
  TrackEntry* last = current;
  while (last->next_) last = last->next_.get();
  e->delay = std::max(0.f, delay <= 0 ? last->animationEnd() + delay : delay);
  last->next_ = e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[static_cast<size_t>(track)]) return;
  SetCurrent(track, nullptr);
  Drain();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i)
    if (tracks_[i]) SetCurrent(static_cast<int>(i), nullptr);
  // A single drain after the loop, so listeners run when the tracks are already empty.
  Drain();
}

// Covers the interval after from up to and including to, so a key on a frame boundary fires once.
// A from of -1 marks an entry not yet updated and brings in keys at time 0.
void AnimationState::Keys(const TrackEntryPtr& e, float from, float to) {
  float d = e->animationEnd();
  const auto* a = e->animation_;
  if (d <= 0) {
    if (from < 0 && to >= 0 && a) queue_.push_back({Kind::Complete, e, {}});
    return;
  }
  if (!e->loop) {
    for (auto& k : a->events)
      if (k.time > from && k.time <= to && k.time <= d) queue_.push_back({Kind::Event, e, k});
      else if (k.time == 0 && from < 0 && to >= 0) queue_.push_back({Kind::Event, e, k});
    if (from < d && to >= d) queue_.push_back({Kind::Complete, e, {}});
    return;
  }
  int k0 = from < 0 ? 0 : static_cast<int>(std::floor(from / d));
  int k1 = static_cast<int>(std::floor(to / d));
  k1 = std::min(k1, k0 + 1000);  // a frame spanning more loops than that is a stall
  // With d = 1, from 0.8 and to 2.1 visit loops 0 to 2: a key at 0.5 fires once, at 1.5, and
  // Complete is queued twice, at 1 and 2. A loop's events go in before its Complete.
  for (int k = k0; k <= k1; ++k) {
    float lo = static_cast<float>(k) * d, hi = lo + d;
    for (auto& ev : a->events) {
      float t = lo + ev.time;
      if (ev.time < d && t > from && t <= to) queue_.push_back({Kind::Event, e, ev});
      else if (ev.time == 0 && k == 0 && from < 0 && to >= 0) queue_.push_back({Kind::Event, e, ev});
    }
    if (hi > from && hi <= to) queue_.push_back({Kind::Complete, e, {}});
  }
}

void AnimationState::Update(float dt) {
  float delta = dt * timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    // A copy, because the handover below replaces tracks_[i] while e is still in use.
    TrackEntryPtr e = tracks_[i];
    if (!e) continue;
    float d = delta;
    if (e->delay > 0) {
      e->delay -= d;
      if (e->delay > 0) continue;
      // With 0.1 of delay left and a step of 0.25, the entry plays the remaining 0.15 in this
      // frame.
      d = -e->delay;
      e->delay = 0;
      if (!e->started_) {
        e->started_ = true;
        queue_.push_back({Kind::Start, e, {}});
      }
    }
    float from = e->last_;
    e->trackTime += d * e->timeScale;
    // Hand over to queued entries whose start time has come, carrying the rest of the frame.
    while (e->next_ && e->trackTime >= e->next_->delay) {
      TrackEntryPtr n = e->next_;
      // Dividing by the old entry's scale turns track time back into state time: at scale 2, 0.2
      // past the mark leaves 0.1 for the next entry.
      float leftover = e->timeScale > 0 ? (e->trackTime - n->delay) / e->timeScale : 0;
      e->trackTime = n->delay;
      Keys(e, from, e->trackTime);
      e->last_ = e->trackTime;
      // Must come before SetCurrent, which marks whatever is still linked behind the old entry as
      // ended.
      e->next_.reset();  // n keeps its own queue
      n->delay = 0;
      SetCurrent(static_cast<int>(i), n);
      n->trackTime = leftover * n->timeScale;
      from = -1;
      e = n;
    }
    Keys(e, from, e->trackTime);
    e->last_ = e->trackTime;
  }
  Drain();
}

// Tracks are applied in index order, so a higher track overwrites a lower one where both drive a
// slot. Slots without a timeline keep their last values until something else writes them.
void AnimationState::Apply(Skeleton& skeleton) const {
  for (auto& e : tracks_) {
    if (!e || e->isEmpty() || e->delay > 0) continue;
    float t = e->AnimationTime();
    for (auto& tl : e->animation_->slots) {
      Slot& s = skeleton.slots()[static_cast<size_t>(tl.slot)];
      const SkeletonData::AttachmentKey* key = nullptr;
      for (auto& k : tl.attachments)
        if (k.time <= t) key = &k;
      if (key) s.attachmentName = key->name;
      if (tl.colors.empty()) continue;
      const auto& c = tl.colors;
      if (t <= c.front().time) s.color = c.front().color;
      else if (t >= c.back().time) s.color = c.back().color;
      else
        for (size_t i = 1; i < c.size(); ++i)
          if (t < c[i].time) {
            // Here t is past the previous key and before this one, so the divisor is above zero.
            // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
            float f = (t - c[i - 1].time) / (c[i].time - c[i - 1].time);
            const Color &x = c[i - 1].color, &y = c[i].color;
            s.color = {x.r + (y.r - x.r) * f, x.g + (y.g - x.g) * f, x.b + (y.b - x.b) * f, x.a + (y.a - x.a) * f};
            break;
          }
    }
  }
}

int AnimationState::Listen(std::vector<std::pair<int, TrackEntry::Listener>>& v, TrackEntry::Listener l) {
  v.emplace_back(nextListener_, std::move(l));
  return nextListener_++;
}

int AnimationState::AddEventListener(TrackEntry::EventListener l) {
  event_.emplace_back(nextListener_, std::move(l));
  return nextListener_++;
}

// Functions are emptied and their pairs left in place, because Drain may be walking the same list
// by index when a listener removes one.
void AnimationState::RemoveListener(int id) {
  for (auto* v : {&start_, &complete_, &end_})
    for (auto& p : *v)
      if (p.first == id) p.second = nullptr;
  for (auto& p : event_)
    if (p.first == id) p.second = nullptr;
}

// Records go out in the order queued. A listener that starts or clears animations appends more,
// and the loop's size test picks them up in this same drain.
void AnimationState::Drain() {
  if (draining_) return;  // a listener's own calls join the running drain
  draining_ = true;
  // Without this, a throwing listener would leave draining_ set, and no later record would be
  // delivered.
  auto guard = [](auto&& f) {
    try {
      f();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  };
  for (size_t i = 0; i < queue_.size(); ++i) {
    // A copy, since listeners may add records and move the queue's storage; it also keeps the
    // entry alive during the calls.
    Queued q = queue_[i];
    TrackEntry& e = *q.entry;
    switch (q.kind) {
      case Kind::Start:
        if (e.Start) guard([&] { e.Start(e); });
        for (size_t k = 0; k < start_.size(); ++k)
          if (auto l = start_[k].second) guard([&] { l(e); });
        break;
      case Kind::Complete:
        if (e.Complete) guard([&] { e.Complete(e); });
        for (size_t k = 0; k < complete_.size(); ++k)
          if (auto l = complete_[k].second) guard([&] { l(e); });
        break;
      case Kind::End:
        if (e.End) guard([&] { e.End(e); });
        for (size_t k = 0; k < end_.size(); ++k)
          if (auto l = end_[k].second) guard([&] { l(e); });
        break;
      case Kind::Event:
        if (e.Event) guard([&] { e.Event(e, q.key); });
        for (size_t k = 0; k < event_.size(); ++k)
          if (auto l = event_[k].second) guard([&] { l(e, q.key); });
        break;
    }
  }
  queue_.clear();
  draining_ = false;
}

}  // namespace engine
