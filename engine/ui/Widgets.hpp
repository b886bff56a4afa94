// Interactive widgets: Selectable (interactable flag, honouring canvas groups), Button, Toggle
// with ToggleGroup, InputField and Dropdown. Their events are bindable from templates.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Event.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  Selectable() { receivesFrameCalls_ = false; }

  bool interactable = true;
  Ref<Graphic> targetGraphic;

  // Interactable itself and through every canvas group above it.
  bool IsInteractable() const;
  State currentState() const;
  bool isPointerInside() const { return inside_; }
  bool isPointerDown() const { return down_; }

  void OnPointerDown(PointerEventData&) override { down_ = true; }
  void OnPointerUp(PointerEventData&) override { down_ = false; }
  void OnPointerEnter(PointerEventData&) override { inside_ = true; }
  void OnPointerExit(PointerEventData&) override { inside_ = false; }
  void OnDisable() override { down_ = inside_ = false; }

 private:
  bool down_ = false, inside_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData&) override { Press(); }
  // What a click does: runs onClick when active and interactable.
  void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;  // shown while on
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  void OnPointerClick(PointerEventData&) override;
  void Awake() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
};

class ToggleGroup : public Component {
 public:
  ToggleGroup() { receivesFrameCalls_ = false; }
  bool allowSwitchOff = false;
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  bool AnyOtherOn(const Toggle* self) const;
  void SetAllTogglesOff();
  void Register(Toggle* t);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  bool readOnly = false;

  const std::string& text() const { return text_; }
  // Cut to the character limit; notifies when it changed.
  void SetText(const std::string& t) { Set(t, true); }
  void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
  // Characters, 0 for no limit.
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int n);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends editing: onEndEdit with the text.
  void DeactivateInputField();
  // Typed characters (UTF-8) while focused; backspace as "\b".
  void ProcessText(const std::string& typed);

  void OnPointerClick(PointerEventData&) override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }
  void OnDisable() override;
  void Awake() override { Sync(); }

 private:
  void Set(std::string t, bool notify);
  void Sync();
  std::string text_;
  int limit_ = 0;
  bool focused_ = false;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
    bool operator==(const OptionData&) const = default;
  };

  std::vector<OptionData> options;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Event<int> onValueChanged;

  int value() const { return value_; }
  // Clamped into the options; notifies when it changed.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  bool isExpanded() const { return expanded_; }
  // Opens the option list: one row per option below the dropdown, drawn and hit above the rest
  // of the screen, with a screen-wide blocker behind it that closes the list on a press elsewhere.
  void Show();
  void Hide();
  // Picks an option from the open list.
  void Select(int index);
  // The open list's object (its rows are its children, in option order); null while closed.
  GameObject* listObject() const { return list_.get(); }

  void OnPointerClick(PointerEventData&) override;
  void Awake() override { RefreshShownValue(); }
  void OnDisable() override;
  void OnDestroy() override { Hide(); }

 private:
  void Set(int v, bool notify);
  void BuildList();
  int value_ = 0;
  bool expanded_ = false;
  Ref<GameObject> list_, blocker_;
};

}  // namespace engine
