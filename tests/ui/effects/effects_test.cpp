/*
 * Checks small visual effects by running them past their duration and reading the resulting
 * positions, sizes, colours and fill. The scene is built from plain boxes on the fixture's canvas,
 * with each effect attached by hand.
 */
#include "support/widgets.h"
#include "ui/effects/bars.h"
#include "ui/effects/panel_tweens.h"
#include "ui/effects/ripple_effect_controller.h"
#include "ui/effects/tween_extension.h"

namespace Jorvane {
namespace {

using EffectsTest = WidgetTest;

TEST_F(EffectsTest, APanelOpensToItsFromPositionAndItsToSize) {
  SceneObject& panel = AddBox(canvas, "Panel", {0, 0, 250, 50});
  auto& position = panel.Add<TweenPosition>();
  auto& size = panel.Add<TweenRectSize>();
  position.duration = size.duration = 0.2f;
  position.fromPosition = {10, 20};
  // A size of -1 keeps that side as it was: closing gives 250, the original width, by 100. The
  // position works the other way round, as opening leads to fromPosition and closing back to the
  // start.
  size.fromSize = {-1, 100};
  size.toSize = {300, 400};

  for (const bool open : {true, false}) {
    position.Move(open);
    size.Move(open);
    RunFor(0.3);
    EXPECT_EQ(panel.Rect().LocalPosition(), (open ? Vec2{10, 20} : Vec2{}));
    EXPECT_EQ(panel.Rect().Size(), (open ? Vec2{300, 400} : Vec2{250, 100}));
  }
}

TEST_F(EffectsTest, AFadingTextKeepsItsHue) {
  auto& label = canvas.AddChild("Gems").Add<Label>();
  label.SetColor({1, 0, 0});
  TweenExtension::TweenAlphaText(label, 0.25f, 0.2f);
  RunFor(0.3);
  EXPECT_EQ(label.GetColor(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(EffectsTest, ARippleSpreadsInMaskedButtonsOnlyAndOutlivesThem) {
  AddBox(canvas, "Plain", {0, 100, 200, 50}).Add<Button>();
  SceneObject& masked = AddBox(canvas, "Masked", {0, 0, 200, 50}).Add<Button>().Object();
  masked.Add<Mask>();
  const Ref<SceneObject> wave = canvas.AddChild("Wave");
  Instantiate(
      [&](SceneObject& root) -> SceneObject& {
        auto& ripple = root.Add<RippleEffectController>();
        // The wave and the root are set inside the template, before the controller comes to life.
        ripple.obj = wave->Add<Image>();
        ripple.CanvasMain = root;
        return root;
      },
      canvas);

  Tap("Plain");
  EXPECT_FALSE(wave->IsActive());
  Tap({30, 20});
  EXPECT_TRUE(wave->IsActive() && wave->IsInside(masked));
  EXPECT_EQ(wave->Rect().WorldPosition(), (Vec2{30, 20}));

  // By now the ripple is over and the wave has left the button. Had it stayed inside, it would be
  // destroyed along with it and the next line could not read it.
  RunFor(0.5);
  masked.DestroyNow();
  EXPECT_FALSE(wave->IsActive());
}

TEST_F(EffectsTest, TheLoadingWindowSlidesAndWrapsOverAStillPicture) {
  auto& bar = AddBox(canvas, "Bar", {0, 0, 200, 4}).Add<JV_LoadingBar>();
  bar.mask = bar.Object().AddChild("Mask").Rect();
  bar.image = bar.mask->Object().AddChild("Picture").Rect();
  // The phase starts at -1 and gains 0.75 in each step: -0.25, then 0.5, then 1.25, which wraps to
  // -0.75. The window's centre is thus expected near 55.5, 189 and -33.4, while the picture inside
  // it stays at 100.
  for (const float phase : {-0.25f, 0.5f, -0.75f}) {
    RunFor(0.75);
    EXPECT_NEAR(bar.mask->WorldBounds().Center().x, 100 + phase * 177.9f, 0.1f);
    EXPECT_NEAR(bar.image->WorldBounds().Center().x, 100, 0.1f);
  }
}

TEST_F(EffectsTest, AProgressBarKeepsItsFillUntilItHasAProvider) {
  auto& bar = AddBox(canvas, "Bar", {0, 0, 200, 4}).Add<JV_ProgressBar>();
  bar.progress = bar.Object().Require<Image>();
  RunFrames();
  EXPECT_EQ(bar.progress->FillAmount(), 1);
  bar.SetDataProvider([] { return 0.25f; }, nullptr);
  RunFrames();
  EXPECT_EQ(bar.progress->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace Jorvane
