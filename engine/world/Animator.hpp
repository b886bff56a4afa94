// Animator stand-in: a controller data asset (states with lengths and loop flags, transitions
// on triggers, bools, integers and floats, a default state) and a component that keeps the
// parameters and the current state of layer 0. Transitions are instant (no blending). The
// world runner advances every enabled animator once per frame with the scaled frame time.
//
// Controller JSON:
//   {"defaultState": "Idle",
//    "parameters": [{"name": "Moving", "type": "bool", "default": false}, ...],  // bool|trigger|int|float
//    "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1}, ...],
//    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Moving", "mode": "if"}]},
//                    {"from": "*", "to": "Dead", "conditions": [{"parameter": "Dead", "mode": "if"}]},
//                    {"from": "Attack", "to": "Idle", "exitTime": 1}]}
//   Condition modes: "if" / "ifNot" (bool or trigger), "equals" / "notEqual" / "greater" / "less"
//   with "threshold" (int or float). "from": "*" is any state. A transition with an exitTime
//   waits until the state's normalised time reaches it.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AnimatorController {
 public:
  enum class ParamType { Bool, Trigger, Int, Float };
  struct Parameter {
    std::string name;
    ParamType type = ParamType::Bool;
    float defaultValue = 0;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = true;
    float speed = 1;
  };
  struct Condition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // "*" for any state
    std::string to;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
  };

  std::string name;
  std::string defaultState;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;

  const State* FindState(const std::string& name) const;
  const Parameter* FindParameter(const std::string& name) const;

  // Null and a message in *error on malformed data (unknown state names, missing fields).
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& j, std::string* error = nullptr);
  static std::shared_ptr<AnimatorController> Parse(const std::string& text, std::string* error = nullptr);
};

struct AnimatorStateInfo {
  std::string name;  // empty when the animator has no state
  float normalizedTime = 0;  // grows past 1 on looping states (the loop count is the integer part)
  float length = 0;
  bool loop = false;
  bool IsName(const std::string& n) const { return !name.empty() && name == n; }
};

class Animator : public Component {
 public:
  Animator() { receivesFrameCalls_ = false; }

  void SetController(std::shared_ptr<AnimatorController> c);
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

  float speed = 1;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool v);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int v);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float v);
  float GetFloat(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const;

  // From normalisedTime (the start by default); an unknown state logs a warning and changes nothing.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  const std::string& currentState() const { return current_; }
  // Grows each time a state is entered (again), so a follower sees a replay of the same state.
  int enterCount() const { return enterCount_; }

  // Every trigger set so far, in order (tests read what a behaviour asked for).
  const std::vector<std::string>& triggerLog() const { return triggerLog_; }

  // The runner's per-frame step: time, then transitions (at most one per frame).
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ConditionsHold(const AnimatorController::Transition& t) const;
  void Enter(const std::string& state, float normalizedTime);
  void Evaluate();

  std::shared_ptr<AnimatorController> controller_;
  std::map<std::string, float> values_;  // bools and triggers as 0/1
  std::string current_;
  float stateTime_ = 0;  // seconds in the current state
  int enterCount_ = 0;
  std::vector<std::string> triggerLog_;
};

// The parameter calls on an animator that may be missing or destroyed: each does nothing then.
class AnimatorRef {
 public:
  AnimatorRef() = default;
  AnimatorRef(Animator* a) : ref_(a) {}  // NOLINT
  Animator* get() const { return ref_.get(); }
  explicit operator bool() const { return static_cast<bool>(ref_); }
  void SetTrigger(const std::string& n) const { if (auto* a = get()) a->SetTrigger(n); }
  void SetBool(const std::string& n, bool v) const { if (auto* a = get()) a->SetBool(n, v); }
  void SetInteger(const std::string& n, int v) const { if (auto* a = get()) a->SetInteger(n, v); }
  void SetFloat(const std::string& n, float v) const { if (auto* a = get()) a->SetFloat(n, v); }
  void Play(const std::string& s, int layer = -1, float t = 0) const { if (auto* a = get()) a->Play(s, layer, t); }
  void SetSpeed(float s) const { if (auto* a = get()) a->speed = s; }
  void SetEnabled(bool on) const { if (auto* a = get()) a->set_enabled(on); }

 private:
  Ref<Animator> ref_;
};

}  // namespace engine
