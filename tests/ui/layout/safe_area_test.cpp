/*
 * Places panels, strips and a fill on a screen with a different inset at each edge, so that two
 * edges mixed up would show, and compares their bounds in pixels. Sizes set on the canvas are
 * points, while the insets are pixels, and y runs up from the bottom of the screen. The last test
 * watches the scale factor itself.
 */
#include "ui/layout/safe_area.h"

#include "support/widgets.h"
#include "ui/layout/safe_area_edges.h"
#include "ui/layout/screen_metrics.h"

namespace Jorvane {
namespace {

// Two pixels a point.
class SafeAreaTest : public WidgetTest {
 protected:
  SafeAreaTest()
      : WidgetTest({720, 1280, 320, {.left = 10, .right = 20, .top = 90, .bottom = 40}}) {}

  static void ExpectOnScreen(const LayoutRect& rect, RectF expected) {
    EXPECT_LT((rect.WorldBounds().Min() - expected.Min()).Length(), 0.01f);
    EXPECT_LT((rect.WorldBounds().Max() - expected.Max()).Length(), 0.01f);
  }
};

TEST_F(SafeAreaTest, APanelFitsAtOnceAndFollowsItsFlags) {
  LayoutRect& panel = canvas.AddChild("Panel").Rect().Fill();
  auto& area = panel.Object().Add<SafeArea>();
  // Checked before a frame has run. The sides give 10 and 720 - 20 = 700, the top 1280 - 90 =
  // 1190, and the bottom 40 plus a banner of 50 points, or 100 pixels, gives 140.
  ExpectOnScreen(panel, RectF::Between({10, 140}, {700, 1190}));
  RunFrames();

  // As many flags are set as before.
  area.ConformBanner = false;
  area.ConformTopMenu = true;
  RunFrames();
  // The banner's 100 pixels are free again; the top loses 88, the 44 points that count until a top
  // menu is set.
  ExpectOnScreen(panel, RectF::Between({10, 40}, {700, 1190 - 88}));

  Common::SetTopMenu(AddBox(canvas, "Bar", {0, 0, 360, 66}).Rect());
  area.ConformX = area.ConformY = false;
  RunFrames();
  // The menu of 66 points takes 132 pixels; with both axes off the insets no longer count.
  ExpectOnScreen(panel, RectF::Between({0, 0}, {720, 1280 - 132}));
  EXPECT_TRUE(IsAtRest());
}

TEST_F(SafeAreaTest, AStripGrowsByTheInsetOfItsEdge) {
  using enum BasicAlignment;
  auto& scale = canvas.Add<FixScaleFactor>();
  const std::pair<BasicAlignment, RectF> cases[] = {{Left, {0, 0, 110, 1280}},
                                                    {Top, {0, 1090, 720, 190}},
                                                    {Right, {600, 0, 120, 1280}},
                                                    {Bottom, {0, 0, 720, 140}}};
  for (const auto& [alignment, expected] : cases) {
    auto& strip = canvas.AddChild("Strip").Add<JV_SizeDeltaRespectSafeArea>();
    strip.fixScaleFactor = scale;
    strip.alignment = alignment;
    // 50 points are 100 pixels, to which the edge adds its inset: 110 at the left, 190 at the top.
    strip.size = 50;
    RunFrames();
    ExpectOnScreen(strip.Rect(), expected);
  }
}

TEST_F(SafeAreaTest, AFillCoversTheNotchAndItsTargetOnAnotherCanvas) {
  SceneObject& other = AddCanvas("Other");
  other.Require<Canvas>().SetScaleFactor(1);
  auto& fill = other.AddChild("Fill").Add<SafeAreaFill>();
  fill.canvas = other.Require<Canvas>();
  fill.target = canvas.AddChild("Bar").Rect().Place(Anchor::TopLeft, {5, -45}, {100, 44});
  RunFrames();
  // The target starts 90 pixels below the top and is 88 high; the fill keeps its sides and lower
  // edge and reaches up to 1280.
  ExpectOnScreen(fill.Rect(), RectF::Between({10, 1280 - 90 - 88}, {210, 1280}));
}

TEST_F(SafeAreaTest, TheScaleFactorIsFixedAtOnceAndAnnouncedOnlyWhenItChanges) {
  auto& scaler = canvas.Require<Canvas>();
  scaler.SetReferenceSize(Canvas::ReferenceSize{{720, 1280}});
  std::vector<float> announced;
  canvas.Add<FixScaleFactor>().OnScaleFactorChanged.Subscribe(
      [&](float factor) { announced.push_back(factor); });
  EXPECT_EQ(scaler.ScaleFactor(), 2);

  // The factor is still 2, so this raise announces nothing; the next one finds 3, puts 2 back and
  // announces it.
  FixScaleFactor::OnDpiChanged.Raise();
  scaler.SetScaleFactor(3);
  FixScaleFactor::OnDpiChanged.Raise();
  EXPECT_EQ(announced, std::vector{2.f});
}

}  // namespace
}  // namespace Jorvane
