/*
 * Checks how layout groups place their children, by building small trees on the canvas, forcing a
 * pass with UpdateLayoutNow or running frames, and comparing world rectangles. AddCell makes a
 * child whose wishes are set by hand, so the expected numbers follow from padding, spacing and
 * wishes alone.
 */
#include "platform/widgets/layout.h"

#include "platform/widgets/label.h"
#include "support/widgets.h"

namespace Jorvane {
namespace {

class LayoutTest : public WidgetTest {
 protected:
  static LayoutRect& AddCell(SceneObject& parent, LayoutElement::Wishes width = {},
                             LayoutElement::Wishes height = {}) {
    return parent.AddChild("Cell").Add<LayoutElement>().SetWidth(width).SetHeight(height).Rect();
  }
};

TEST_F(LayoutTest, ARowGrantsMinimumsThenPreferencesThenSharesWhatIsLeft) {
  SceneObject& row = AddBox(canvas, "Row", {0, 0, 0, 50});
  row.Add<HorizontalLayout>(10, Padding::All(5));
  LayoutRect& first = AddCell(row, {20, 60, 1});
  LayoutRect& second = AddCell(row, {40, 40, 3});

  // Padding and spacing take 20 of the row's width. At 50 the 30 left is less than the minimums,
  // which are granted anyway and overflow. At 100 the cells have 80, and the 20 beyond the
  // minimums goes to the first, still short of its preference. At 200 the 80 beyond the
  // preferences is split 1 to 3: 60 + 20 and 40 + 60.
  const struct {
    float row, first, second;
  } cases[] = {{50, 20, 40}, {100, 40, 40}, {120, 60, 40}, {200, 80, 100}};
  for (const auto& c : cases) {
    row.Rect().SetWidth(c.row);
    UpdateLayoutNow();
    EXPECT_EQ(first.WorldBounds(), (RectF{5, 5, c.first, 40})) << c.row;
    EXPECT_EQ(second.WorldBounds(), (RectF{15 + c.first, 5, c.second, 40})) << c.row;
  }
}

TEST_F(LayoutTest, AColumnAlignsItsChildrenAndSkipsInactiveAndIgnoredOnes) {
  SceneObject& column = AddBox(canvas, "Column", {0, 0, 100, 100});
  auto& layout = column.Add<VerticalLayout>();
  layout.SetStretchAcross(false);
  layout.SetAlignment(Anchor::Right);
  LayoutRect& first = AddCell(column, {.preferred = 30}, {.preferred = 20});
  LayoutRect& second = AddCell(column, {.flexible = 1}, {.preferred = 40});
  UpdateLayoutNow();
  // The children need 20 + 40 of the 100 in height, so the block is centred with 20 free on either
  // side. The first keeps its preferred width at the right edge; the second is flexible and fills
  // the width although stretching is off.
  EXPECT_EQ(first.WorldBounds(), (RectF{70, 60, 30, 20}));
  EXPECT_EQ(second.WorldBounds(), (RectF{0, 20, 100, 40}));

  second.Object().Require<LayoutElement>().SetIgnored(true);
  UpdateLayoutNow();
  // One child left in the flow is centred by itself: (100 - 20) / 2 = 40, and below (100 - 40) / 2
  // = 30.
  EXPECT_EQ(first.WorldBounds().y, 40);
  second.Object().Require<LayoutElement>().SetIgnored(false);
  first.Object().SetActive(false);
  UpdateLayoutNow();
  EXPECT_EQ(second.WorldBounds().y, 30);
}

TEST_F(LayoutTest, AGridSharesItsWidthAndGrowsByRows) {
  SceneObject& grid = AddBox(canvas, "Grid", {0, 0, 320, 0});
  grid.Add<GridLayout>(3, Vec2{0, 40}, Vec2{10, 5});
  grid.Add<SizeFitter>(Axis::Vertical);
  for (int i = 0; i < 5; ++i) AddCell(grid);
  UpdateLayoutNow();
  // A cell width of 0 means an equal share: (320 - 2 * 10) / 3 = 100. Five cells make two rows, 40
  // + 5 + 40 = 85 high, so the upper row starts at 45.
  EXPECT_EQ(grid.Child(2).Rect().WorldBounds(), (RectF{220, 45, 100, 40}));
  EXPECT_EQ(grid.Child(4).Rect().WorldBounds(), (RectF{110, 0, 100, 40}));
}

TEST_F(LayoutTest, WrappedTextInsideAnchoredPanelsSettlesInOneFrameAndThenRests) {
  canvas.Require<Canvas>().SetScaleFactor(1.37f);
  SceneObject* panel = &canvas;
  for (int i = 0; i < 4; ++i) {
    panel = &panel->AddChild("Anchored");
    panel->Rect().Fill(Padding::All(3.3f));
    panel->Add<HorizontalLayout>(0, Padding::All(1.1f));
    panel = &AddCell(*panel, {.flexible = 1}).Object();
  }
  SceneObject& column = panel->AddChild("Column");
  column.Rect().Fill();
  column.Add<VerticalLayout>();
  column.Add<SizeFitter>(Axis::Vertical);
  auto& label = column.AddChild("Text").Add<Label>(
      TextStyle{.size = 20}, "Spades are always trumps, and cannot be led until they are broken.");

  RunFrames();
  // Every level takes 2 * (3.3 + 1.1) = 8.8 off the width. The odd scale factor gives fractions
  // that must not keep the layout moving.
  EXPECT_NEAR(label.Rect().Width(), 400 / 1.37f - 4 * 8.8f, 0.01f);
  EXPECT_NEAR(column.Rect().Height(), 3 * 25, 0.01f);
  EXPECT_TRUE(IsAtRest());
}

TEST_F(LayoutTest, ALeafIsNotMeasuredOnceForEveryGroupAboveIt) {
  struct Leaf : Component, LayoutSource {
    SizeWishes Measure(Axis) const override { return {.preferred = (++measured, 10.f)}; }
    mutable int measured = 0;
  };
  SceneObject* group = &canvas;
  for (int i = 0; i < 40; ++i) group = &group->AddChild("Group").Add<VerticalLayout>().Object();
  const auto& leaf = group->AddChild("Leaf").Add<Leaf>();
  UpdateLayoutNow();
  EXPECT_EQ(leaf.Rect().Height(), 10);
  // The bound is for the whole pass: if each of the 40 groups asked its child twice over, the
  // calls would double at every level.
  EXPECT_LE(leaf.measured, 4);
}

TEST_F(LayoutTest, ARootCanvasFollowsTheScreen) {
  canvas.Require<Canvas>().SetScaleFactor(2);
  Screen::Set({600, 1000});
  RunFrames();
  // Size is in canvas units, the screen divided by the scale factor, while world bounds stay in
  // screen pixels.
  EXPECT_EQ(canvas.Rect().Size(), (Vec2{300, 500}));
  EXPECT_EQ(canvas.Rect().WorldBounds(), (RectF{0, 0, 600, 1000}));
}

}  // namespace
}  // namespace Jorvane
