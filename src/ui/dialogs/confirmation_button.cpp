/*
 * Turns a set of option flags into buttons and reports which one was pressed. A dialog asks
 * `OptionsIn` for the single options, instantiates the template for each of them and calls `Init`,
 * which keeps the callback and subscribes the click that hands the option back. Highlighting is a
 * separate step and works either through colour or through the sprite.
 */
#include "ui/dialogs/confirmation_button.h"

#include "ui/kit/kit.h"
#include "ui/palette/color_components.h"

namespace Jorvane {
namespace {

constexpr const char* kFilled = "Button-Flat_9slice";
constexpr const char* kOutlined = "Button-Border_9slice";

}  // namespace

// `None` has a bit of its own, 8192, so it must be dropped by name. Flags of 48 leave `Yes` (16)
// and `No` (32).
std::vector<ConfirmationOption> ConfirmationButton::OptionsIn(ConfirmationOption flags) {
  auto options = EnumValues<ConfirmationOption>();
  std::erase_if(options, [flags](ConfirmationOption option) {
    return option == ConfirmationOption::None || !HasFlag(flags, option);
  });
  return options;
}

// Subscribes to the click on each call, so a button is set up once, right after it is
// instantiated. The callback must not be empty, because the click handler calls it unchecked.
void ConfirmationButton::Init(ConfirmationOption option, ConfirmationCallback callback) {
  if (!btn) btn = Object().Require<Button>();
  Object().SetName("btn" + EnumName(option));
  confOption = option;
  confirmationCallback_ = std::move(callback);
  // The key is built from the enumerator's name: `OK` reads `JV_Generic_Button_OK`. Renaming an
  // option therefore needs a new key as well.
  localizedText->Set("JV_Generic_Button_" + EnumName(option));
  btn->onClick.Subscribe(*this, &ConfirmationButton::OnClickHandler);
}

void ConfirmationButton::Init(ConfirmationOption option, ConfirmationCallback callback,
                              bool isHighlight, bool applyHighlightColor,
                              bool applyHighlightPlainButton) {
  Init(option, std::move(callback));
  if (applyHighlightColor) SetHighlightColor(isHighlight);
  // With both switches off, the button keeps the look of its template: filled, with a white label.
  if (applyHighlightPlainButton) SetHighlightPlainButton(isHighlight);
}

void ConfirmationButton::SetHighlightColor(bool isHighlight) {
  Selectable::Tints tints = btn->GetTints();
  tints.normal = isHighlight ? Color{0, 1, 0, 1} : kWhite;
  btn->SetTints(tints);
  // A tint multiplies, and the usual face has next to no green in it.
  if (auto* face = btn->Object().Get<JV_ColorImage>()) {
    face->Set(isHighlight ? JV_Color::tertiary : JV_Color::primary);
  }
}

void ConfirmationButton::SetHighlightPlainButton(bool isHighlight) {
  auto& skin = btn->Object().Require<SelectableAB>();
  // The alias has to change before `LoadAssets`, and the label has to change with the face: white
  // on the filled sprite, primary on the outlined one.
  skin.spriteNormal.spriteABAlias = isHighlight ? kFilled : kOutlined;
  skin.LoadAssets();
  localizedText->Object().Require<JV_ColorTextMesh>().Set(isHighlight ? JV_Color::pwkWhite
                                                                      : JV_Color::primary);
}

SceneObject& ConfirmationButtonTemplate(SceneObject& parent) {
  LocalizedButton& button = kit::TextButton(parent, "Button", "");
  SceneObject& root = button.Object();
  root.Require<Image>().SetMode(Image::Mode::Sliced);
  root.Require<HorizontalLayout>().SetPadding(Padding::Symmetric(kit::Space::Small, 0));
  root.Add<SelectableAB>().spriteNormal = ABAddress("jorvane", kFilled);
  kit::SetPaint(button.txt->Object().Require<Label>(), JV_Color::pwkWhite);
  root.Add<ConfirmationButton>().localizedText = button.txt;
  return root;
}

}  // namespace Jorvane
