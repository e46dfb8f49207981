/*
 * Builds the overlay for a win and launches its tweens. The template creates the confetti, logo,
 * wheels and text with their times, `SetAnimType` then chooses the star or the cup, and
 * `StartPlay` starts the timed steps. Only the wheels have hide times, so they set the length of
 * the play, 2.7 seconds. The turning, the swaying and the logo's bounce are started while the
 * overlay is being built, before its background has faded in.
 */
#include "ui/end_animations/win_animation.h"

#include "content/bundles/image_ab.h"
#include "ui/end_animations/overlay.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

constexpr Vec2 kLogoPlace{0, 90};
constexpr Color kGold = Color::Hex(0xFFD45E);

std::string FormatCustomMessage(const std::string& message, const std::string& additional) {
  // Both messages share one label, so the second gets its own line and size through markup.
  return message + "\n<size=48>" + additional + "</size>";
}

// A tinted disc behind the logo that turns for as long as it lives. It starts as a point.
LayoutRect& Wheel(SceneObject& stage, const char* sprite, float size, Color tint,
                  float secondsPerTurn) {
  ImageAB& wheel = kit::Picture(stage, sprite, EndAnimationSprite(sprite));
  wheel.imgReference().SetColor(tint);
  wheel.Rect().Place(Anchor::Center, kLogoPlace, {size, size}).SetScale(0);
  // The sign gives the direction and the rest the time: -18 makes a turn of -360 degrees in 18
  // seconds.
  tween::Rotate(wheel.Rect(), std::copysign(360.0f, secondsPerTurn), std::abs(secondsPerTurn))
      .Looped();
  wheel.Object().SendToBack();
  return wheel.Rect();
}

// Rises from below the screen, lands with a bounce and then sways.
LayoutRect& RisingLogo(SceneObject& stage) {
  // This empty parent marks the landing place. The logo lies a screen's height below it, and
  // `SwipeUp` brings it to the anchored origin.
  SceneObject& place = stage.AddChild("LogoPlace");
  place.Rect().SetAnchoredPosition(kLogoPlace);
  SceneObject& logo = place.AddChild("Logo");
  logo.Rect().Place(Anchor::Center, {0, -kit::ScreenSize().y}, {190, 190});

  // A child of its own, so that bounce and sway stay apart from the logo's rise. It has no sprite
  // until `SetAnimType` gives it one.
  LayoutRect& picture = kit::Picture(logo, "Picture").Rect().SetRotation(-5);
  // Counted from the building of the overlay: 0.2 for the background's fade, 0.2 of added delay
  // and 0.3 for the rise make 0.7, the moment of landing. The burst of confetti has the same
  // delay, so these must change together.
  tween::Scale(picture, 1.3f, 0.6f).Eased(Ease::Punch).Delayed(0.7f);
  tween::Rotate(picture, 5, 0.7f).Eased(Ease::InOutSine).PingPong();
  return logo.Rect();
}

// A burst from the logo as it lands, and then a shower from above the screen.
void Confetti(SceneObject& stage) {
  const auto shapes = {"Confetti_Spade", "Confetti_Heart", "Confetti_Club",  "Confetti_Diamond",
                       "Confetti_Star",  "Confetti_Strip", "Confetti_Strip", "Confetti_Curl"};
  const std::vector colors{kGold, kWhite, Color::Hex(0x5FE3F0), Color::Hex(0xFF6B8B),
                           Color::Hex(0x45E0A0)};

  SceneObject& burst = stage.AddChild("Burst");
  burst.Rect().Place(Anchor::Center, kLogoPlace, {40, 40});
  Scatter(burst, shapes,
          {.delay = 0.7f,
           .burst = 70,
           .lifetime = {1.6f, 2.4f},
           .speed = {260, 760},
           .size = {12, 22},
           .spin = {-320, 320},
           .gravity = {0, -380},
           .drag = 0.85f,
           .colors = colors});
  burst.SendToBack();

  // Hung on the background and sent behind the stage, so it keeps clear of the stage's scale and
  // falls behind the logo and texts.
  SceneObject& shower = stage.Parent()->AddChild("Shower");
  shower.Rect().Dock(Anchor::Top, 10, {.top = -30});
  Scatter(shower, shapes,
          {.delay = 0.6f,
           .rate = 32,
           .duration = 3,
           .lifetime = {2.5f, 3},
           .speed = {120, 300},
           .direction = {250, 290},
           .size = {10, 20},
           .spin = {-200, 200},
           .gravity = {0, -60},
           .colors = colors});
  shower.SendToBack();
}

}  // namespace

std::vector<AnimationEntity> WinAnimation::AnimationEntities() const {
  return {Title, Logo, PrimaryCircularElement, SecondaryCircularElement, CustomizationText};
}

void WinAnimation::SetAnimType(AnimType type) {
  // Looks for the picture among the logo's children, so `RisingLogo` must have made it.
  Logo.Entity->Object().GetInChildren<ImageAB>()->Set(
      EndAnimationSprite(type == AnimType::WinGame ? "WinAnim_Cup" : "WinAnim_Star"));
}

void WinAnimation::SetCustomMessage(const std::string& customMessage,
                                    const std::string& customMessageAdditional) {
  SetText(CustomizationText, FormatCustomMessage(customMessage, customMessageAdditional));
}

float WinAnimation::StartPlay() {
  using enum AnimationType;
  // Title, logo and text have no way out of their own, and go when the background fades.
  AnimateEntity(Title, {Scale}, {});
  AnimateEntity(Logo, {SwipeUp}, {});
  AnimateEntity(PrimaryCircularElement, {Scale}, {Alpha});
  AnimateEntity(SecondaryCircularElement, {Scale}, {Alpha});
  AnimateEntity(CustomizationText, {Scale}, {});
  return Duration();
}

SceneObject& WinOverlayTemplate(SceneObject& parent) {
  SceneObject& root = kit::Group(parent, "WinAnimation");
  auto& win = root.Add<WinAnimation>();
  SceneObject& stage =
      BuildOverlay(win, kit::Ink::Primary.Faded(0.96f).Resolve(), Color::Hex(0x4A5A70));
  // Made before the wheels, which send themselves further back, so the burst flies in front of
  // them but behind the title, logo and text.
  Confetti(stage);

  Label& bonus = OverlayText(stage, "CustomizationText", -140, 20);
  bonus.SetColor(kGold);

  // The hide times are left at zero, which adds nothing to the play's length.
  win.Logo = {RisingLogo(stage), {0, 0.3f}};
  // The ring must come before the rays: each wheel goes to the very back, so the one made last,
  // the large one, ends up behind the other.
  win.SecondaryCircularElement = {
      Wheel(stage, "WinAnim_Ring", 260, kWhite, -18), {0.25f, 0.9f}, {2.3f, 2.7f}};
  win.PrimaryCircularElement = {
      Wheel(stage, "WinAnim_Rays", 620, kGold.WithAlpha(0.7f), 14), {0.25f, 1.2f}, {2.3f, 2.7f}};
  // A child of the ring, so it grows and turns with it, and the ring's `Alpha` step fades it too.
  kit::Picture(win.SecondaryCircularElement.Entity->Object(), "Glow",
               EndAnimationSprite("WinAnim_Glow"))
      .imgReference()
      .SetColor(kGold.WithAlpha(0.8f));
  win.Title.ShowTimes = {0.4f, 0.9f};
  // Scale 0 hides the text until its `Scale` step begins.
  win.CustomizationText = {bonus.Rect().SetScale(0), {0.8f, 1.3f}};
  return root;
}

}  // namespace Jorvane
