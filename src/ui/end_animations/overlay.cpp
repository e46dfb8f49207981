/*
 * Lays out what the win and loss overlays share and hands back the stage on which each template
 * builds the rest. `BuildOverlay` comes first, since the texts need its stage. It sets the
 * animation's background and the title's element, but leaves the title's times to the template.
 */
#include "ui/end_animations/overlay.h"

#include "content/bundles/particles_ab.h"
#include "content/localization/localized_text.h"
#include "platform/widgets/fade_group.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

// The stage is designed for this much room, and grows a little on a larger screen.
constexpr Vec2 kStageSize{340, 640};
constexpr float kLargestStageScale = 1.4f;

}  // namespace

ABAddress EndAnimationSprite(std::string_view alias) {
  return {"winloseanim_app_icons", alias};
}

SceneObject& BuildOverlay(BaseAnimation& animation, Color top, Color bottom) {
  SceneObject& background = kit::Group(animation.Object(), "Background");
  // Built invisible, for `Play` to fade in and out. The stage hangs below it and fades along.
  background.Add<FadeGroup>(0);
  kit::Background(background, top, {.bottomTint = bottom}).takesHits = true;
  animation.Background = background.Rect();

  const Vec2 screen = kit::ScreenSize();
  SceneObject& stage = background.AddChild("Stage");
  // The tightest limit decides: a screen of 390 by 800 gives the smallest of 1.147, 1.25 and 1.4,
  // so 1.147. A screen smaller than the stage gives less than 1 and shrinks it.
  stage.Rect()
      .SetSize(kStageSize)
      .SetScale(std::min({screen.x / kStageSize.x, screen.y / kStageSize.y, kLargestStageScale}));

  auto& title = kit::Text(stage, "Title", "", kit::Type::Display.Sized(40).Centered().OneLine(),
                          kit::Ink::OnDark);
  // Scale 0 suits the `Scale` step with which both animations bring the title in.
  animation.Title.Entity =
      title.Rect().Place(Anchor::Center, {0, -100}, {kStageSize.x - 20, 56}).SetScale(0);
  return stage;
}

Label& OverlayText(SceneObject& stage, std::string name, float y, float size) {
  Label& text =
      kit::PlainText(stage, std::move(name), kit::Type::Heading.Sized(size).Aligned(Anchor::Top),
                     kit::Ink::OnDark);
  text.Rect().Place(Anchor::Center, {0, y}, {kStageSize.x - 20, 110}).SetPivot(Anchor::Top);
  return text;
}

void Scatter(SceneObject& source, std::initializer_list<const char*> aliases,
             Particles::Emission emission) {
  source.Add<Particles>().emission = std::move(emission);
  auto& sheet = source.Add<JV_ParticlesTextureSheetAnimationAB>();
  for (const char* alias : aliases)
    sheet.textureSheetSprites.emplace_back(EndAnimationSprite(alias));
}

}  // namespace Jorvane
