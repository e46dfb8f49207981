/*
 * Turns scene objects into buttons that look and respond alike. TextButton and IconButton build
 * the visible parts, and each route ends in AddTouchFeedback, which makes the object take hits and
 * adds a TouchFeedback. That component and GreysWhenDisabled listen to the control's
 * onStateChanged and compare its state with the one they last showed, so they act only on a
 * difference.
 */
#include "ui/kit/buttons.h"

#include "content/audio/sound_effects.h"
#include "content/bundles/image_ab.h"
#include "content/localization/localized_button.h"
#include "content/localization/localized_text.h"
#include "platform/engine/tween.h"
#include "platform/widgets/fade_group.h"
#include "ui/kit/basics.h"

namespace Jorvane::kit {
namespace {

class TouchFeedback : public Component, public PressHandler {
 public:
  TouchFeedback(Selectable& control, FadeGroup& fade) : control_(control), fade_(fade) {}

  // Asked at the press and not at the click: a control disabled in between still ticks, and one
  // that was disabled at the press stays silent.
  void OnPointerDown(const PointerEvent&) override { answers_ = control_->CanInteract(); }
  void OnPointerClick(const PointerEvent&) override {
    if (answers_) PlaySound(SoundEffect::ButtonClick);
  }

 private:
  void OnCreate() override {
    control_->onStateChanged.Subscribe(*this, &TouchFeedback::ShowState);
    // The subscription covers later changes; this call catches a control that is already disabled
    // or pressed. The flags start as enabled and released, so for any other control it does
    // nothing.
    ShowState();
  }

  void ShowState() {
    constexpr float kDisabledAlpha = 0.42f;
    constexpr float kDipPoints = 5;
    if (interactable_ != control_->IsInteractable()) {
      interactable_ = !interactable_;
      fade_->SetAlpha(interactable_ ? 1 : kDisabledAlpha);
    }
    if (pressed_ == control_->IsPressed()) return;
    pressed_ = !pressed_;
    // The dip is a number of points, not a fraction, so wide and narrow controls shrink by the
    // same amount: 5 points make a scale of 0.95 at a width of 100 and 0.98 at 250. The lower
    // bound keeps a width of 0, before layout, from being divided by.
    const float dipped = 1 - kDipPoints / std::max(Rect().Width(), kTouchTarget);
    // A release soon after the press would otherwise leave two tweens driving one scale.
    dip_.Cancel();
    dip_ = tween::Scale(Rect(), pressed_ ? dipped : 1, 0.09f).Eased(Ease::OutQuad).Unscaled();
  }

  Ref<Selectable> control_;
  Ref<FadeGroup> fade_;
  Tween dip_;
  bool answers_ = false;
  bool interactable_ = true;
  bool pressed_ = false;
};

// Faded alone, an icon in the primary colour passes for a softer accent of the sheet it sits on,
// above all where no enabled control beside it shows the difference: disabled, it greys as well.
class GreysWhenDisabled : public Component {
 public:
  GreysWhenDisabled(Selectable& control, Image& icon, Paint paint)
      : control_(control), icon_(icon), paint_(paint) {}

 private:
  void OnCreate() override {
    control_->onStateChanged.Subscribe(*this, &GreysWhenDisabled::ShowState);
    ShowState();
  }

  void ShowState() {
    if (interactable_ == control_->IsInteractable()) return;
    interactable_ = !interactable_;
    // Going back through SetPaint with the first paint also restores its palette role, not just a
    // colour.
    SetPaint(*icon_, interactable_ ? paint_ : Ink::Muted);
  }

  Ref<Selectable> control_;
  Ref<Image> icon_;
  Paint paint_;
  bool interactable_ = true;
};

struct Look {
  Paint face;
  Paint border;
  Paint caption;
};

// A clear border stands for none: TextButton tests its alpha and then adds no overlay.
Look LookOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::Primary:
      return {Ink::Primary, kClear, Ink::OnDark};
    case ButtonLook::Secondary:
      return {Ink::Card, Ink::Primary, Ink::Primary};
    case ButtonLook::Quiet:
      return {kClear, kClear, Ink::Primary};
    case ButtonLook::Light:
      return {Ink::Card, kClear, Ink::Primary};
    case ButtonLook::Glass:
      return {Ink::Glass, Ink::OnDark.Faded(0.5f), Ink::OnDark};
  }
  // Reached only by a value that is none of the enumerators, since each case returns.
  std::abort();
}

}  // namespace

LocalizedButton& TextButton(SceneObject& parent, std::string name, std::string_view key,
                            ButtonLook look) {
  const auto [face, border, caption] = LookOf(look);
  SceneObject& object = Row(parent, std::move(name), Space::Small,
                            Padding::Symmetric(kButtonInset, 0), Anchor::Center);
  // A column short of room may squeeze the button down to the touch target, and spare room does
  // not stretch it.
  Wishes(object).SetHeight({.min = kTouchTarget, .preferred = kButtonHeight, .flexible = 0});
  Background(object, face, {.radius = Shape::kRound});
  if (border.tint.a > 0)
    Overlay(object, "Border", border, {.radius = Shape::kRound, .stroke = 1.5f});

  auto& button = object.Add<LocalizedButton>();
  button.txt = Text(object, "Caption", key, Type::Heading.Centered().OneLine(), caption);
  AddTouchFeedback(button);
  return button;
}

Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Paint paint) {
  SceneObject& object = Sized(Group(parent, std::move(name)), {kTouchTarget, kTouchTarget});
  Image& picture = Icon(object, icon, paint).Object().Require<Image>();
  Button& button = MakeButton(object);
  // Only the role is compared, so a tinted primary greys as well.
  if (paint.role == JV_Color::primary) object.Add<GreysWhenDisabled>(button, picture, paint);
  return button;
}

Button& MakeButton(SceneObject& object) {
  auto& button = object.Add<Button>();
  AddTouchFeedback(button);
  return button;
}

void AddTouchFeedback(Selectable& control) {
  SceneObject& object = control.Object();
  // A background has to be added before this call, as TextButton does; an object without a graphic
  // gets an Image here, because something must take the hits.
  Graphic* graphic = object.Get<Graphic>();
  if (!graphic) graphic = &object.Add<Image>();
  graphic->takesHits = true;
  // A target that the caller has already chosen is kept.
  if (!control.targetGraphic) control.targetGraphic = graphic;
  object.Add<TouchFeedback>(control, object.GetOrAdd<FadeGroup>());
}

}  // namespace Jorvane::kit
