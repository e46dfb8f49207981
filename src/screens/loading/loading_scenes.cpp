/*
 * Builds the splash, a background picture with the logo over it, and the loading screen, which is
 * the same splash with a progress bar. Both pictures come from the game's settings.
 */
#include "screens/loading/loading_scenes.h"

#include "core/settings/game_settings.h"
#include "platform/widgets/mask.h"
#include "ui/effects/bars.h"
#include "ui/kit/kit.h"

namespace Jorvane {

SceneObject& PreloaderTemplate(SceneObject& parent) {
  const auto& settings = JV_GameSettings::Get();
  SceneObject& root = kit::ScreenCanvas(parent, "Splash", kit::Layer::Scene);
  kit::Picture(root, "Background", settings.backgroundAddress, Image::Mode::Covering);
  kit::Picture(root, "Logo", settings.logoAddress)
      .Rect()
      .Place(Anchor::Center, {0, 50}, {260, 240});
  return root;
}

SceneObject& LoadingScreenTemplate(SceneObject& parent) {
  constexpr Vec2 kBarSize{160, 4};
  constexpr Shape kPill{.radius = Shape::kRound};

  // Starting from the splash itself keeps the two scenes alike, so that only the bar is new when
  // one follows the other.
  SceneObject& root = PreloaderTemplate(parent);
  SceneObject& track = kit::Box(root, "LoadingBar", kit::Ink::Glass, kPill).Object();
  track.Rect().Place(Anchor::Center, {0, -120}, kBarSize);
  // The mask's window and the fill inside it have the track's size, 160 by 4, so in line they
  // cover it exactly. The bar component is given both rectangles to work with.
  SceneObject& window = kit::Sized(kit::Group(track, "Window"), kBarSize);
  window.Add<Mask>();

  auto& bar = track.Add<JV_LoadingBar>();
  bar.mask = window.Rect();
  bar.image =
      kit::Sized(kit::Box(window, "Fill", kit::Ink::OnDark, kPill).Object(), kBarSize).Rect();
  bar.speed = 1.6f;
  return root;
}

}  // namespace Jorvane
