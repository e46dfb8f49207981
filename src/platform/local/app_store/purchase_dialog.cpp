/*
 * Builds a modal dialog out of widgets and turns a tap on one of its two buttons into the result
 * of a task. The caller gets the task at once, while the template that builds the object tree
 * hands both buttons a copy of the same `TaskSource`. A tap destroys the whole tree, then
 * completes the task with true or false.
 */
#include "platform/local/app_store/purchase_dialog.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/widget_tweens.h"

namespace Jorvane::local {
namespace {

constexpr int kOverTheApp = 30000;
constexpr float kPointsAnInch = 160;
constexpr Color kInk = Color::Hex(0x1F2328);
constexpr Color kMutedInk = Color::Hex(0x5F6670);
constexpr Color kAmber = Color::Hex(0xFFD666);
constexpr Color kBlue = Color::Hex(0x1F6FEB);
constexpr Color kGrey = Color::Hex(0xECEEF1);

void AddText(SceneObject& parent, std::string name, const std::string& text, float size,
             FontWeight weight, Color color) {
  SceneObject& object = parent.AddChild(std::move(name)).Rect().Fill().Object();
  const TextStyle style{.size = size, .weight = weight, .alignment = Anchor::Center};
  object.Add<Label>(style, Label::Escape(text)).SetColor(color);
}

SceneObject& AddPlate(SceneObject& parent, std::string name, float height, Color color) {
  SceneObject& plate = parent.AddChild(std::move(name));
  plate.Add<Image>(Shape{.radius = 8}, color);
  plate.Add<LayoutElement>().FixHeight(height);
  return plate;
}

Button& AddButton(SceneObject& parent, std::string name, const std::string& caption, Color face,
                  Color ink) {
  SceneObject& plate = AddPlate(parent, std::move(name), 48, face);
  AddText(plate, "Caption", caption, 15, FontWeight::SemiBold, ink);
  return plate.Add<Button>();
}

SceneObject& AddPanel(SceneObject& root) {
  SceneObject& backdrop = root.AddChild("Backdrop").Rect().Fill().Object();
  // Takes the hits so that they do not reach the app below. It has no click handler, so a tap
  // beside the panel answers nothing.
  backdrop.Add<Image>(Shape{}, kBlack.WithAlpha(0.6f)).takesHits = true;

  SceneObject& panel = root.AddChild("Panel");
  // The height of 0 is only a start: the fitter below sizes the panel to what the layout stacks in
  // it.
  panel.Rect().Place(Anchor::Center, {}, {300, 0});
  panel.Add<Image>(Shape{.radius = 16}, kWhite);
  panel.Add<VerticalLayout>(12, Padding::All(20));
  panel.Add<SizeFitter>(Axis::Vertical);
  return panel;
}

SceneObject& DialogTemplate(SceneObject& parent, const PurchaseTexts& texts,
                            const TaskSource<bool>& answer) {
  SceneObject& root = parent.AddChild("AppStore");
  // At 320 dots per inch the factor is 2, and a 48-unit button is 96 pixels high. Below 160 it
  // stays 1, so a low or zero reading cannot shrink the dialog.
  root.Add<Canvas>(kOverTheApp).SetScaleFactor(std::max(Screen::Dpi() / kPointsAnInch, 1.f));

  SceneObject& panel = AddPanel(root);
  AddText(AddPlate(panel, "TestMark", 30, kAmber), "Caption", texts.testMark, 13, FontWeight::Bold,
          kInk);
  AddText(panel, "Product", texts.product, 18, FontWeight::SemiBold, kInk);
  AddText(panel, "Price", texts.price, 28, FontWeight::Bold, kInk);
  AddText(panel, "Notice", texts.notice, 14, FontWeight::Regular, kMutedInk);

  const auto answers = [&root, answer](Button& button, bool confirmed) {
    button.onClick.Subscribe(root, [&root, answer, confirmed] {
      // Dismissed first, so that whatever the result resumes finds the dialog already on its way
      // out.
      root.Destroy();
      answer.SetResult(confirmed);
    });
  };
  answers(AddButton(panel, "ConfirmPurchase", texts.confirm, kBlue, kWhite), true);
  answers(AddButton(panel, "CancelPurchase", texts.cancel, kGrey, kInk), false);

  auto& fade = root.Add<FadeGroup>();
  fade.SetAlpha(0);
  // Unscaled, so that the dialog also appears while the game's time is stopped.
  tween::Fade(fade, 1, 0.15f).Unscaled();
  return root;
}

}  // namespace

Task<bool> AskToConfirmPurchase(const PurchaseTexts& texts) {
  const TaskSource<bool> answer;
  const Template dialog = [&](SceneObject& parent) -> SceneObject& {
    return DialogTemplate(parent, texts, answer);
  };
  // If a scene change took the dialog away, no button could complete the task any more.
  Instantiate(dialog, SceneObject::World()).KeepAcrossScenes();
  return answer.GetTask();
}

}  // namespace Jorvane::local
