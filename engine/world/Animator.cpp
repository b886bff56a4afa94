/*
 * Builds animator controllers from JSON and steps an animator through their states. Parsing checks
 * names up front, so a controller that loads has no transition to an unknown state. Parameter
 * setters only store numbers in one map; nothing reacts until Advance, which moves the state's
 * time and then lets Evaluate take at most one transition. SetController and Play, by contrast,
 * enter a state at once through Enter.
 */
#include "engine/world/Animator.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/world/World.hpp"

namespace engine {

using json = nlohmann::json;

// The result points into the states vector, so it is valid only until that vector changes. The
// first match wins.
const AnimatorController::State* AnimatorController::FindState(const std::string& n) const {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& n) const {
  for (auto& p : parameters)
    if (p.name == n) return &p;
  return nullptr;
}

namespace {
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Parameters and states are read before transitions, because transitions are checked by looking
// names up in the controller built so far. A missing required field throws out of at() and is
// handled in FromJson. On failure the controller may be half filled, and the caller discards it.
bool ParseController(const json& j, AnimatorController& c, std::string* error) {
  if (!j.is_object()) return Fail(error, "controller is not an object");
  c.name = j.value("name", "");
  const json params = j.value("parameters", json::array()), transitions = j.value("transitions", json::array());
  for (auto& p : params) {
    AnimatorController::Parameter par;
    par.name = p.at("name").get<std::string>();
    std::string type = p.value("type", "bool");
    if (type == "bool") par.type = AnimatorController::ParamType::Bool;
    else if (type == "trigger") par.type = AnimatorController::ParamType::Trigger;
    else if (type == "int") par.type = AnimatorController::ParamType::Int;
    else if (type == "float") par.type = AnimatorController::ParamType::Float;
    else return Fail(error, "parameter " + par.name + ": unknown type " + type);
    if (p.contains("default")) {
      const json& d = p["default"];
      // Defaults of every type are kept as a float: true becomes 1, false 0, and 7 becomes 7.0.
      par.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.f : 0.f) : d.get<float>();
    }
    c.parameters.push_back(par);
  }
  for (auto& s : j.at("states")) {
    AnimatorController::State st;
    st.name = s.at("name").get<std::string>();
    st.length = s.value("length", 1.f);
    st.loop = s.value("loop", true);
    st.speed = s.value("speed", 1.f);
    // Checked before the state is added, so a match can only be an earlier state with the same
    // name.
    if (st.name.empty() || c.FindState(st.name)) return Fail(error, "state name empty or repeated: " + st.name);
    if (st.length < 0) return Fail(error, "state " + st.name + ": negative length");
    c.states.push_back(st);
  }
  // Falls back to the first state. With no states it stays empty, and an animator given this
  // controller enters none.
  c.defaultState = j.value("defaultState", c.states.empty() ? std::string() : c.states.front().name);
  if (!c.defaultState.empty() && !c.FindState(c.defaultState))
    return Fail(error, "unknown default state " + c.defaultState);
  for (auto& t : transitions) {
    AnimatorController::Transition tr;
    tr.from = t.at("from").get<std::string>();
    tr.to = t.at("to").get<std::string>();
    // "*" is accepted only as a source; the target must be a real state.
    if ((tr.from != "*" && !c.FindState(tr.from)) || !c.FindState(tr.to))
      return Fail(error, "transition " + tr.from + " -> " + tr.to + ": unknown state");
    if (t.contains("exitTime")) tr.exitTime = t["exitTime"].get<float>();
    const json conds = t.value("conditions", json::array());
    for (auto& k : conds) {
      AnimatorController::Condition cond;
      cond.parameter = k.at("parameter").get<std::string>();
      std::string mode = k.value("mode", "if");
      using M = AnimatorController::Condition::Mode;
      if (mode == "if") cond.mode = M::If;
      else if (mode == "ifNot") cond.mode = M::IfNot;
      else if (mode == "equals") cond.mode = M::Equals;
      else if (mode == "notEqual") cond.mode = M::NotEqual;
      else if (mode == "greater") cond.mode = M::Greater;
      else if (mode == "less") cond.mode = M::Less;
      else return Fail(error, "unknown condition mode " + mode);
      cond.threshold = k.value("threshold", 0.f);
      if (!c.FindParameter(cond.parameter)) return Fail(error, "unknown parameter " + cond.parameter);
      tr.conditions.push_back(cond);
    }
    // With nothing to wait for, such a transition would hold on every evaluation.
    if (tr.conditions.empty() && !tr.exitTime)
      return Fail(error, "transition " + tr.from + " -> " + tr.to + " has neither conditions nor exit time");
    c.transitions.push_back(std::move(tr));
  }
  return true;
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& j, std::string* error) {
  auto c = std::make_shared<AnimatorController>();
  // The JSON library throws on missing keys and wrong types; these become a null result with the
  // exception's text as the message.
  try {
    if (!ParseController(j, *c, error)) return nullptr;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return nullptr;
  }
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, std::string* error) {
  // The false argument turns off parse exceptions, so bad text comes back as a discarded value
  // instead.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not valid JSON";
    return nullptr;
  }
  return FromJson(j, error);
}

// ---- Animator ----

void Animator::OnEnable() { WorldRunner::Get().animators.Add(this); }
void Animator::OnDisable() { WorldRunner::Get().animators.Remove(this); }

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
  controller_ = std::move(c);
  // Parameters and state start afresh, but enterCount_ and triggerLog_ carry on, so a follower
  // comparing counts still notices the change.
  values_.clear();
  current_.clear();
  stateTime_ = 0;
  if (!controller_) return;
  // Triggers get no starting value, even if the data gives a default; they read as 0 until set.
  for (auto& p : controller_->parameters)
    if (p.type != AnimatorController::ParamType::Trigger) values_[p.name] = p.defaultValue;
  if (!controller_->defaultState.empty()) Enter(controller_->defaultState, 0);
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger is called, so it
// can be raised before any state reacts to it.
void Animator::SetTrigger(const std::string& n) {
  values_[n] = 1;
  triggerLog_.push_back(n);
}
void Animator::ResetTrigger(const std::string& n) { values_[n] = 0; }
bool Animator::IsTriggerSet(const std::string& n) const { return GetFloat(n) != 0; }
void Animator::SetBool(const std::string& n, bool v) { values_[n] = v ? 1.f : 0.f; }
bool Animator::GetBool(const std::string& n) const { return GetFloat(n) != 0; }
// Stored as a float, which holds whole numbers exactly up to 16777216 in size.
void Animator::SetInteger(const std::string& n, int v) { values_[n] = static_cast<float>(v); }
int Animator::GetInteger(const std::string& n) const { return static_cast<int>(GetFloat(n)); }
void Animator::SetFloat(const std::string& n, float v) { values_[n] = v; }
// A name that was never set reads as 0, so an undeclared parameter counts as false or zero and
// raises no error.
float Animator::GetFloat(const std::string& n) const {
  auto it = values_.find(n);
  return it == values_.end() ? 0.f : it->second;
}

// Entering the current state again restarts it and still raises the count. The time is converted
// to seconds: 0.5 in a state of length 2 starts at 1 second.
void Animator::Enter(const std::string& state, float normalizedTime) {
  current_ = state;
  ++enterCount_;
  const auto* s = controller_ ? controller_->FindState(state) : nullptr;
  stateTime_ = s ? normalizedTime * s->length : 0;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  if (!controller_ || !controller_->FindState(state)) {
    Log::Warning("Animator.Play: no state " + state + " on " + name());
    return;
  }
  Enter(state, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  const auto* s = controller_ ? controller_->FindState(current_) : nullptr;
  if (!s) return info;
  info.name = s->name;
  info.length = s->length;
  info.loop = s->loop;
  // A state without length counts as finished, which also avoids dividing by zero.
  if (s->length <= 0) info.normalizedTime = 1;
  else {
    // At 2.5 seconds in a state of length 1, a looping state reports 2.5 and a non-looping one 1.
    // Only the report is capped; stateTime_ keeps growing.
    info.normalizedTime = stateTime_ / s->length;
    if (!s->loop && info.normalizedTime > 1) info.normalizedTime = 1;
  }
  return info;
}

// All conditions must hold, and the exit time as well if there is one. Needs a controller, which
// Advance checks before Evaluate runs.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
  using M = AnimatorController::Condition::Mode;
  for (auto& c : t.conditions) {
    float v = GetFloat(c.parameter);
    bool ok = false;
    switch (c.mode) {
      case M::If: ok = v != 0; break;
      case M::IfNot: ok = v == 0; break;
      case M::Equals: ok = v == c.threshold; break;
      case M::NotEqual: ok = v != c.threshold; break;
      case M::Greater: ok = v > c.threshold; break;
      case M::Less: ok = v < c.threshold; break;
    }
    if (!ok) return false;
  }
  if (t.exitTime) {
    const auto* s = controller_->FindState(current_);
    // Uses the uncapped time, so an exit time of 1.5 on a state of length 2 is reached after 3
    // seconds. A state without length counts as being at 1.
    float nt = (s && s->length > 0) ? stateTime_ / s->length : 1;
    if (nt < *t.exitTime) return false;
  }
  return true;
}

void Animator::Evaluate() {
  // Any-state transitions first, then the current state's, each in authored order.
  const AnimatorController::Transition* chosen = nullptr;
  for (int pass = 0; pass < 2 && !chosen; ++pass)
    for (auto& t : controller_->transitions) {
      bool any = t.from == "*";
      // Pass 0 skips everything but "*" sources, and pass 1 everything but those from the current
      // state.
      if (pass == 0 ? !any : (any || t.from != current_)) continue;
      // An any-state transition may re-enter the current state only if it has no exit time; that
      // lets a trigger restart the state.
      if (any && t.to == current_ && t.exitTime) continue;
      if (ConditionsHold(t)) { chosen = &t; break; }
    }
  if (!chosen) return;
  // A transition consumes the triggers it tested.
  for (auto& c : chosen->conditions) {
    // Only triggers are reset, and only those of the chosen transition. Bools and numbers keep
    // their values, and other triggers stay pending.
    const auto* p = controller_->FindParameter(c.parameter);
    if (p && p->type == AnimatorController::ParamType::Trigger) values_[c.parameter] = 0;
  }
  // Time past the exit point moves into the next state, so chained states do not drift: length 1,
  // exit time 1 and 1.05 seconds elapsed carry 0.05. It must be worked out before Enter, which
  // replaces the state and its time, and stored after it.
  float carry = 0;
  if (chosen->exitTime) {
    const auto* s = controller_->FindState(current_);
    if (s) carry = std::max(0.f, stateTime_ - *chosen->exitTime * s->length);
  }
  Enter(chosen->to, 0);
  stateTime_ = carry;
}

void Animator::Advance(float dt) {
  if (!controller_ || current_.empty()) return;
  const auto* s = controller_->FindState(current_);
  // The animator's speed and the state's speed multiply: dt 0.1 at speeds 2 and 0.5 adds 0.1
  // seconds.
  stateTime_ += dt * speed * (s ? s->speed : 1);
  Evaluate();
}

}  // namespace engine
