/*
 * Turns clicks and typed text into state changes on buttons, toggles, text fields and dropdowns.
 * User input is dropped unless the widget is active and interactable, while setters called from
 * code skip that check. The value widgets funnel changes through a private Set, which settles the
 * value, refreshes the visuals and then raises onValueChanged if asked. Listeners may call back
 * into the widget, so state is updated before events run.
 */
#include "engine/ui/Widgets.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroups::Interactable(gameObject()); }

// The order of the tests is the priority: a pressed widget whose canvas group is switched off
// reads Disabled, and a press wins over a hover.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (down_) return State::Pressed;
  if (inside_) return State::Highlighted;
  return State::Normal;
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

// ---- Toggle

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  // The group field can be assigned at any time, so membership is renewed here as well as in
  // Awake, even when the value does not change.
  if (ToggleGroup* g = group.get()) g->Register(this);
  if (isOn_ == on) return;
  // In a group that allows no empty choice the last one on stays on.
  if (!on && group && !group->allowSwitchOff && !group->AnyOtherOn(this)) return;
  // Set before the group is told, so listeners of the toggles being switched off already see this
  // one on. Its own event comes last.
  isOn_ = on;
  if (on && group) group->NotifyToggleOn(this);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::Awake() {
  if (ToggleGroup* g = group.get()) g->Register(this);
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->set_enabled(isOn_);
}

void ToggleGroup::Register(Toggle* t) {
  // Entries whose toggle is gone are dropped here, so the list does not grow as toggles come and
  // go.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
  // Iterates over a copy, because a listener may register a toggle and change toggles_ during the
  // loop. A toggle that moved to another group is still listed, hence the group check.
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get(); t && t != on && t->group.get() == this && t->isOn_) {
      // Written directly rather than through SetIsOn, so the switch-off rule is not consulted. The
      // event runs even when the other toggle was turned on without notify.
      t->isOn_ = false;
      t->ShowGraphic();
      t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle* self) const {
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t != self && t->group.get() == this && t->isOn()) return true;
  return false;
}

bool ToggleGroup::AnyTogglesOn() const { return AnyOtherOn(nullptr); }

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Without this, Set would refuse to turn off the last toggle that is on.
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& r : list)
    if (Toggle* t = r.get(); t && t->group.get() == this) t->SetIsOn(false);
  allowSwitchOff = keep;
}

// ---- InputField

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts once.
size_t CodepointCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
// The first n code points of s.
std::string FirstCodepoints(const std::string& s, size_t n) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      // Cuts just before the lead byte of the next character. For "aéb" and n = 2 that is at byte
      // 3, leaving "aé" whole.
      if (count == n) return s.substr(0, i);
      ++count;
    }
  }
  return s;
}
}  // namespace

void InputField::SetCharacterLimit(int n) {
  limit_ = std::max(0, n);
  // Running the current text through Set again trims it to the new limit, and notifies only if
  // something was cut.
  Set(text_, true);
}

void InputField::Set(std::string t, bool notify) {
  // The limit applies before the comparison, so typing into a full field yields the same text and
  // raises no event.
  if (limit_ > 0 && CodepointCount(t) > size_t(limit_)) t = FirstCodepoints(t, size_t(limit_));
  if (t == text_) {
    Sync();
    return;
  }
  text_ = std::move(t);
  Sync();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Sync() {
  if (Text* tc = textComponent.get()) tc->text = text_;
  if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
  focused_ = true;
  EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that disables or deactivates the field does not raise
  // onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

// Edits a copy and commits once, so a call raises onValueChanged at most once. The limit applies
// to the result: with limit 3 and text "abc", typing "d" and a backspace leaves "abc".
void InputField::ProcessText(const std::string& typed) {
  if (!focused_ || readOnly) return;
  std::string t = text_;
  for (size_t i = 0; i < typed.size(); ++i) {
    // A backspace removes a whole character: first its continuation bytes, then its lead byte.
    if (typed[i] == '\b') {
      while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
      if (!t.empty()) t.pop_back();
    } else if (typed[i] == '\n') {
      // Committed first, so onEndEdit carries the final text. Input after the newline is dropped.
      Set(t, true);
      DeactivateInputField();
      return;
    } else {
      t += typed[i];
    }
  }
  Set(t, true);
}

// ---- Dropdown

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case is apart because std::clamp
  // needs a low bound not above the high one.
  int clamped = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

// Resets the value without raising onValueChanged.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // options is public and may shrink without value_ following, so the index is checked and an
  // out-of-range one shows a blank caption.
  const OptionData* o = value_ >= 0 && value_ < int(options.size()) ? &options[size_t(value_)] : nullptr;
  if (Text* t = captionText.get()) t->text = o ? o->text : "";
  if (Image* i = captionImage.get()) {
    i->sprite = o ? o->image : nullptr;
    i->set_enabled(i->sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (expanded_ || !isActiveAndEnabled() || !IsInteractable()) return;
  expanded_ = true;
  BuildList();
}

void Dropdown::Hide() {
  expanded_ = false;
  // Deferred: Hide may run inside a row's own click.
  if (GameObject* go = list_.get()) Destroy(go);
  if (GameObject* go = blocker_.get()) Destroy(go);
  // Cleared at once, so listObject() reads null and a new Show can build a fresh list before the
  // old objects are gone.
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

namespace {
// The list draws above every ordinary canvas, the blocker just below it.
constexpr int kListSortingOrder = 30000;

RectTransform* Child(const std::string& name, Transform* parent) {
  return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
}
Canvas* OwnLayer(GameObject* go, int order) {
  auto* cv = go->AddComponent<Canvas>();
  cv->overrideSorting = true;
  cv->sortingOrder = order;
  return cv;
}
}  // namespace

void Dropdown::BuildList() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self) return;
  const Vec2 size = self->size();
  // Rows are at least 40 high. A 160 by 30 dropdown with three options gets a list 160 wide and 3
  // * 40 + 8 = 128 high, with row 1 at y = -44.
  const float rowHeight = std::max(size.y, 40.f);
  const Text* caption = captionText.get();
  const int fontSize = caption ? caption->fontSize : int(rowHeight * 0.5f);

  // Wide enough to cover any screen the canvas scales to.
  RectTransform* blocker = Child("Blocker", self);
  blocker->SetSizeDelta({100000, 100000});
  OwnLayer(blocker->gameObject(), kListSortingOrder - 1);
  blocker->gameObject()->AddComponent<Image>()->color = {0, 0, 0, 0};
  blocker->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
  blocker_ = blocker->gameObject();

  RectTransform* list = Child("Dropdown List", self);
  // The list's top edge hangs from the dropdown's bottom edge, 4 units lower.
  list->SetAnchorMin({0.5f, 0});
  list->SetAnchorMax({0.5f, 0});
  list->SetPivot({0.5f, 1});
  list->SetAnchoredPosition({0, -4});
  list->SetSizeDelta({size.x, rowHeight * float(options.size()) + 8});
  OwnLayer(list->gameObject(), kListSortingOrder);
  list->gameObject()->AddComponent<Image>()->color = {0.12f, 0.12f, 0.14f, 0.96f};
  list_ = list->gameObject();

  for (size_t i = 0; i < options.size(); ++i) {
    RectTransform* row = Child("Item " + std::to_string(i), list);
    row->SetAnchorMin({0.5f, 1});
    row->SetAnchorMax({0.5f, 1});
    row->SetPivot({0.5f, 1});
    row->SetAnchoredPosition({0, -4 - rowHeight * float(i)});
    row->SetSizeDelta({size.x - 8, rowHeight - 4});
    const bool current = int(i) == value_;
    row->gameObject()->AddComponent<Image>()->color =
        current ? Color{0.30f, 0.52f, 0.86f, 1} : Color{0.22f, 0.22f, 0.25f, 1};
    // Each listener captures its own copy of the index, since the loop variable is gone by the
    // time of a click.
    const int index = int(i);
    row->gameObject()->AddComponent<Button>()->onClick.AddListener([this, index] { Select(index); });
    RectTransform* label = Child("Item Label", row);
    label->SetAnchorMin({0, 0});
    label->SetAnchorMax({1, 1});
    label->SetSizeDelta({-16, 0});
    auto* t = label->gameObject()->AddComponent<Text>();
    t->text = options[i].text;
    t->fontSize = fontSize;
    t->color = Color::white();
    t->alignment = TextAnchor::MiddleLeft;
    // Keeps the label from taking the pointer, so the row's button gets it.
    t->raycastTarget = false;
    if (caption) t->font = caption->font;
  }
}

void Dropdown::Select(int index) {
  // Rows are destroyed late, so a second click on one after closing is ignored here. Hiding comes
  // before SetValue so that listeners see a closed list and may open it again.
  if (!expanded_) return;
  Hide();
  SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (expanded_) Hide();
  else Show();
}

}  // namespace engine
