/*
 * Builds the overlay for a loss and launches its tweens. The template lays out the texts, the
 * cloud and the drops, and stores each with its show and hide times, which `StartPlay` turns into
 * delayed tweens. Title and texts go through the shared entity steps, while `Items` get their own.
 * The drizzle and the cloud's rocking are set going by the template itself and do not wait for
 * `StartPlay`.
 */
#include "ui/end_animations/lose_animation.h"

#include "content/bundles/image_ab.h"
#include "ui/end_animations/overlay.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

constexpr Vec2 kCloudPlace{0, 90};
constexpr Color kRain = Color::Hex(0x8FD0FF);

// A point-sized picture that starts `travel` short of the place where it will end.
LayoutRect& Item(SceneObject& stage, const char* sprite, float size, Vec2 start, Vec2 travel,
                 Color tint = kWhite) {
  // This empty parent marks the end of the journey, and the picture starts at `-travel` inside it.
  // A move to the anchored origin is then right for any item: the cloud goes from {0, 90} to {0,
  // 108}.
  SceneObject& destination = stage.AddChild("Item");
  destination.Rect().SetAnchoredPosition(start + travel);
  // Each new item goes behind the earlier ones, so the drops pass behind the cloud and the texts.
  destination.SendToBack();
  ImageAB& picture = kit::Picture(destination, sprite, EndAnimationSprite(sprite));
  picture.imgReference().SetColor(tint);
  return picture.Rect().Place(Anchor::Center, -travel, {size, size}).SetScale(0);
}

// Grows, sighs from side to side and drifts a little higher.
AnimationEntity Cloud(SceneObject& stage) {
  LayoutRect& cloud = Item(stage, "LoseAnim_Cloud", 220, kCloudPlace, {0, 18}).SetRotation(-4);
  // Starts from the -4 set above, so the swing is even about the upright.
  tween::Rotate(cloud, 4, 0.9f).Eased(Ease::InOutSine).PingPong();
  return {cloud, {0, 0.3f}, {0.3f, 2.8f}};
}

// Drops gather beside the cloud one after another, and fall out of the screen.
void AddDrops(SceneObject& stage, std::vector<AnimationEntity>& items) {
  constexpr struct {
    Vec2 place;
    float size, start;
  } kDrops[] = {{{-135, 170}, 26, 0.2f}, {{130, 40}, 30, 0.45f}, {{-140, 30}, 22, 0.7f},
                {{105, 220}, 20, 0.95f}, {{-70, 240}, 24, 1.2f}, {{148, 140}, 26, 1.45f}};
  // The drop that starts at 0.2 grows until 0.5, hangs until 0.6 and falls until 1.9. The last
  // would fall until 3.15, past the play's 2.8, and so is still on its way when the overlay fades.
  for (const auto& [place, size, start] : kDrops) {
    items.push_back({Item(stage, "Confetti_Spade", size, place, {0, -kit::ScreenSize().y},
                          kRain.WithAlpha(0.6f)),
                     {start, start + 0.3f},
                     {start + 0.4f, start + 1.7f}});
  }
}

void Drizzle(SceneObject& background) {
  SceneObject& sky = background.AddChild("Drizzle");
  sky.Rect().Dock(Anchor::Top, 10, {.top = -30});
  Scatter(sky, {"Confetti_Spade"},
          {.rate = 26,
           .duration = 4,
           .lifetime = {2, 2.4f},
           .speed = {380, 560},
           .direction = {268, 272},
           .size = {7, 13},
           .colors = {kRain.WithAlpha(0.2f), kRain.WithAlpha(0.35f)}});
  sky.SendToBack();
}

}  // namespace

std::vector<AnimationEntity> LoseAnimation::AnimationEntities() const {
  return {Title, CustomizationText, CustomizationTextAdditional};
}

void LoseAnimation::SetCustomMessage(const std::string& customMessage,
                                     const std::string& customMessageAdditional) {
  SetText(CustomizationText, customMessage);
  SetText(CustomizationTextAdditional, customMessageAdditional);
}

float LoseAnimation::StartPlay() {
  using enum AnimationType;
  // Each way in matches how the element was built: the title at scale 0, the messages at alpha 0.
  AnimateEntity(Title, {Scale}, {Alpha, AlphaText});
  AnimateEntity(CustomizationText, {AlphaText}, {AlphaText});
  AnimateEntity(CustomizationTextAdditional, {AlphaText}, {AlphaText});
  // Here `show` times the growth and `hide` the journey. Items have no fade of their own and
  // vanish with the background.
  for (const auto& [item, show, hide] : Items) {
    tween::Scale(*item, 1, LengthOf(show)).Eased(Ease::InQuad).Delayed(DelayOf(show));
    tween::MoveAnchored(*item, Vec2{}, LengthOf(hide)).Delayed(DelayOf(hide));
  }
  return Duration();
}

SceneObject& LoseOverlayTemplate(SceneObject& parent) {
  SceneObject& root = kit::Group(parent, "LoseAnimation");
  auto& lose = root.Add<LoseAnimation>();
  SceneObject& stage = BuildOverlay(lose, Color::Hex(0x2C3560, 0.96f), Color::Hex(0x606078));
  // Hung on the background rather than the stage, so that the stage's scale does not touch it.
  Drizzle(*stage.Parent());

  Label& message = OverlayText(stage, "CustomizationText", -138, 18);
  // The show step is delayed, and without this the text would be seen until it begins.
  message.SetAlpha(0);
  Label& additional = OverlayText(stage, "CustomizationTextAdditional", -172, 16);
  additional.SetColor(kRain.WithAlpha(0));

  // Shared by the title and both texts, so its end, 2.8, is the length of the play.
  const Vec2 farewell{2.5f, 2.8f};
  lose.Title.ShowTimes = {0.1f, 0.6f};
  lose.Title.HideTimes = farewell;
  lose.CustomizationText = {message.Rect(), {0.4f, 0.7f}, farewell};
  lose.CustomizationTextAdditional = {additional.Rect(), {0.8f, 1.1f}, farewell};
  lose.Items.push_back(Cloud(stage));
  AddDrops(stage, lose.Items);
  return root;
}

}  // namespace Jorvane
