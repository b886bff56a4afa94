/*
 * Describes the UI components to the component registry, so that they can be named and filled in
 * from JSON data. Name tables give the enum values their text form, and two field codecs turn JSON
 * paddings and dropdown options into appliers that write the parsed value into an instance.
 * RegisterUiComponents then binds names to members, accessors and methods, using those tables and
 * codecs through the field types. The tables and codecs are template specialisations and have to
 * stay above that function, because a specialisation must be declared before the first use that
 * would instantiate it.
 */
#include "engine/ui/UiTypes.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CutoutGraphic.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"

namespace engine {

using Names = std::vector<std::pair<std::string, int>>;
// Defines the name table for one enum. The macro is variadic because the commas inside the braced
// pairs would otherwise split them into separate arguments; __VA_ARGS__ puts them back together.
// The table is built on the first call of names().
#define MANTIS_ENUM(E, ...)                  \
  template <>                                \
  struct EnumNames<E> {                      \
    static const Names& names() {            \
      static const Names n{__VA_ARGS__};     \
      return n;                              \
    }                                        \
  };

// The numbers are written out, not taken from the enumerators, so the compiler does not notice
// when an enum is renumbered or gains a value. Change the table together with the enum: for
// example, Clamped is 2 both here and in ScrollRect::MovementType.
MANTIS_ENUM(Image::Type, {"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3})
MANTIS_ENUM(Image::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4})
MANTIS_ENUM(TextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
            {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})
MANTIS_ENUM(Text::HorizontalWrapMode, {"Wrap", 0}, {"Overflow", 1})
MANTIS_ENUM(Text::VerticalWrapMode, {"Truncate", 0}, {"Overflow", 1})
MANTIS_ENUM(Text::FontStyle, {"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3})
MANTIS_ENUM(CanvasScaler::ScaleMode, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1})
MANTIS_ENUM(CanvasScaler::ScreenMatchMode, {"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2})
MANTIS_ENUM(ScrollRect::MovementType, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2})
MANTIS_ENUM(GridLayoutGroup::Corner, {"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3})
MANTIS_ENUM(GridLayoutGroup::Axis, {"Horizontal", 0}, {"Vertical", 1})
MANTIS_ENUM(GridLayoutGroup::Constraint, {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2})
MANTIS_ENUM(ContentSizeFitter::FitMode, {"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2})
#undef MANTIS_ENUM

// {"left": 10, "right": 10, "top": 5, "bottom": 5} (missing sides are 0) or [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
  // On false, o may be half written: {"left": 10, "width": 1} sets left and then fails on the
  // unknown key. Prepare passes a local value and drops it in that case.
  static bool Read(const json& j, RectOffset& o) {
    if (j.is_array() && j.size() == 4) {
      // All four are checked before any is converted, since get<float> throws on a value such as a
      // string.
      for (auto& e : j)
        if (!e.is_number()) return false;
      o = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
      return true;
    }
    // Arrays of another length end up here too and are refused, as are null, plain numbers and
    // strings.
    if (!j.is_object()) return false;
    // Sides that are not named keep what o already held, so the zero for a missing side comes from
    // the fresh RectOffset in Prepare. An empty object is therefore accepted and changes nothing.
    for (auto& [k, v] : j.items()) {
      if (!v.is_number()) return false;
      float f = v.get<float>();
      if (k == "left") o.left = f;
      else if (k == "right") o.right = f;
      else if (k == "top") o.top = f;
      else if (k == "bottom") o.bottom = f;
      else return false;
    }
    return true;
  }
  // Parses once and returns a function that can be applied to many instances. Bad input is
  // reported through ctx and answered with a null applier.
  static Applier<RectOffset> Prepare(const json& j, PrepareContext& ctx) {
    RectOffset o;
    if (!Read(j, o)) {
      ctx.Error("bad padding " + DescribeJson(j));
      return nullptr;
    }
    // Captured by value because the applier outlives this call and its local o. A padding refers
    // to no other object, so the instance context is not needed.
    return [o](RectOffset& out, const InstanceContext&) { out = o; };
  }
  static void Copy(const RectOffset& s, RectOffset& d, const CopyContext&) { d = s; }
};

// "text" or {"text": "...", "image": "Common/ImageRes/x.png"}.
template <>
struct FieldCodec<Dropdown::OptionData> {
  // The short string form sets only the text and leaves the image as a new OptionData has it. The
  // object form must have a string "text"; keys other than "text" and "image" are ignored, unlike
  // in a padding, where an unknown key is an error.
  static Applier<Dropdown::OptionData> Prepare(const json& j, PrepareContext& ctx) {
    Dropdown::OptionData o;
    if (j.is_string()) {
      o.text = j.get<std::string>();
    } else if (j.is_object() && j.contains("text") && j["text"].is_string()) {
      o.text = j["text"].get<std::string>();
      // The contains test has to come first, because operator[] on a const json must not be given
      // a missing key. The cast yields null when the reference did not resolve to a Sprite, and
      // the option then keeps its text without an image.
      if (j.contains("image")) o.image = std::dynamic_pointer_cast<Sprite>(PrepareAssetRef(j["image"], ctx, typeid(Sprite)));
    } else {
      ctx.Error("a dropdown option is a text or {\"text\", \"image\"}: " + DescribeJson(j));
      return nullptr;
    }
    // The image was looked up while preparing, so applying the option to an instance only copies
    // it and does not search for the asset again.
    return [o](Dropdown::OptionData& out, const InstanceContext&) { out = o; };
  }
  static void Copy(const Dropdown::OptionData& s, Dropdown::OptionData& d, const CopyContext&) { d = s; }
};

void RegisterUiComponents() {
  // Makes repeated calls harmless: a second run would add the instantiate hooks again and register
  // each type twice. The flag is set before the work starts, so a nested call would return at once
  // as well.
  static bool done = false;
  if (done) return;
  done = true;
  // Comes first because RectTransform below names "Transform" as its base, and that type is not
  // registered in this function. Every other base named here is registered above the types that
  // use it, an order to keep when adding a type.
  RegisterCoreComponents();
  // One layout pass per instantiated tree instead of one per authored value.
  ComponentRegistry::AddInstantiateHooks([] { RectTransform::BeginDefer(); },
                                         [](GameObject* root) {
                                           // Closes the BeginDefer made by the first hook, so the
                                           // two must stay paired. The refresh comes after it and
                                           // thus runs outside the deferral opened here.
                                           RectTransform::EndDefer();
                                           RectTransform::RefreshTree(root);
                                         });

  // Property takes a getter and a setter, so a write goes through RectTransform's own code, while
  // Field, used for most members below, takes a pointer to the data member itself.
  ComponentRegistry::RegisterTransform<RectTransform>("RectTransform", "Transform")
      .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);

  ComponentRegistry::Register<Canvas>("Canvas")
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("worldSpace", &Canvas::worldSpace);
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler")
      .Property("uiScaleMode", &CanvasScaler::uiScaleMode, &CanvasScaler::SetUiScaleMode)
      .Property("referenceResolution", &CanvasScaler::referenceResolution, &CanvasScaler::SetReferenceResolution)
      .Property("screenMatchMode", &CanvasScaler::screenMatchMode, &CanvasScaler::SetScreenMatchMode)
      .Property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
      .Property("scaleFactor", &CanvasScaler::scaleFactor, &CanvasScaler::SetScaleFactor);
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  ComponentRegistry::Register<Graphic>("Graphic")
      .Field("color", &Graphic::color)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::material);
  // The second string names the base type, which is why color, raycastTarget and material are not
  // listed again. fillAmount is the one value here written through a setter.
  ComponentRegistry::Register<Image>("Image", "Graphic")
      .Field("sprite", &Image::sprite)
      .Field("overrideSprite", &Image::overrideSprite)
      .Field("type", &Image::type)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("fillCenter", &Image::fillCenter)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Method("SetNativeSize", &Image::SetNativeSize);
  // Plain fields are enough: Layout reads these members anew on each call, and Text itself keeps
  // no cached lines or sizes that a setter would have to discard.
  ComponentRegistry::Register<Text>("Text", "Graphic")
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("supportRichText", &Text::supportRichText);
  ComponentRegistry::Register<MeshGraphic>("MeshGraphic", "Graphic");
  ComponentRegistry::Register<CutoutGraphic>("CutoutGraphic", "MeshGraphic");
  ComponentRegistry::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);

  ComponentRegistry::Register<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("targetGraphic", &Selectable::targetGraphic);
  ComponentRegistry::Register<Button>("Button", "Selectable").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  // isOn is written through SetIsOnWithoutNotify, while SetIsOn is offered as a method, so setting
  // the property and calling the method take different paths.
  ComponentRegistry::Register<Toggle>("Toggle", "Selectable")
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOnWithoutNotify)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
  // text goes through SetTextWithoutNotify, as with a toggle's isOn, and characterLimit has a
  // setter of its own.
  ComponentRegistry::Register<InputField>("InputField", "Selectable")
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("readOnly", &InputField::readOnly)
      .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
      .Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
  // The options list is read element by element with the OptionData codec above, which is why an
  // option may be a bare string.
  ComponentRegistry::Register<Dropdown>("Dropdown", "Selectable")
      .Field("options", &Dropdown::options)
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
  // Only the settings are exposed. Velocity, the drag state and the normalised position belong to
  // the running view and have no entry. StopMovement zeroes the velocity but does not end a drag
  // in progress.
  ComponentRegistry::Register<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("StopMovement", &ScrollRect::StopMovement);

  // padding is read by the RectOffset codec above, and childAlignment shares the TextAnchor names
  // with Text's alignment.
  ComponentRegistry::Register<LayoutGroup>("LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
  ComponentRegistry::Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup", "LayoutGroup")
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
  // Has its own spacing entry because it derives from LayoutGroup directly, not from the type that
  // registers spacing for rows and columns.
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", "LayoutGroup")
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
