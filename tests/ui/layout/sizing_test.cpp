/*
 * Runs components that take sizes from their surroundings for a few frames and checks what they
 * write. Two tests also check that the work stops once the result stands, by counting log lines or
 * asking whether the screen is at rest. The last test is about input: which of two nested scroll
 * views a drag moves.
 */
#include "ui/layout/sizing.h"

#include "support/widgets.h"
#include "ui/layout/auto_sized_scroll_view_content.h"
#include "ui/layout/scroll_view_ex.h"

namespace Jorvane {
namespace {

using SizingTest = WidgetTest;

TEST_F(SizingTest, GridCellsFollowTheWidthAndTheRatio) {
  auto& grid = AddBox(canvas, "Grid", {0, 0, 1000, 500}).Add<GridLayout>(2, Vec2{}, Vec2{10, 0});
  grid.SetPadding(Padding::All(20));
  auto& adapter = grid.Object().Add<GridLayoutAdaptCellSize>();
  RunFrames();
  adapter.widthHeightRatio = 1.5f;
  RunFrames(5);
  // Two columns share 1000 less 40 of padding and 10 of spacing, so 475 each; the height is 475 *
  // 1.5, though the grid's box is only 500 high.
  EXPECT_EQ(grid.CellSize(), (Vec2{475, 712.5f}));
  // Once for each ratio; the frames that follow adapt nothing.
  EXPECT_EQ(CountLogged("Adapting cell sizes"), 2);
}

TEST_F(SizingTest, ContentIsFittedOnlyWhenItsRowsAndSpacersOverflow) {
  // Two rows of 50 and two spacers of 10 make 120, which just fits; at 119 the fitter must be
  // switched on.
  for (const auto& [height, fitted] : {std::pair(120.f, false), std::pair(119.f, true)}) {
    SceneObject& object = AddBox(canvas, "Content", {0, 0, 100, height});
    object.Add<SizeFitter>(Axis::Vertical).SetEnabled(false);
    object.Add<VerticalLayout>();
    for (const char* name : {"A", "B"}) object.AddChild(name).Add<LayoutElement>().FixHeight(50);
    auto& content = object.Add<AutoSizedScrollViewContent>();
    content.splitChildrens = true;
    content.splitterPreferedHeight = 10;
    // B is a child already, and registering it must not give it a second spacer.
    content.RegisterChild(object.Child(1).Rect());
    RunFrames(3);

    EXPECT_EQ(content.ContentSizeFitterEnabled(), fitted);
    std::string names;
    for (const auto& child : object.Children()) names += child->Name() + " ";
    EXPECT_EQ(names, "A FlexibleSplit B FlexibleSplit ");
  }
}

TEST_F(SizingTest, FollowersWriteTheirSizesAndLetTheScreenRest) {
  auto& scaler = canvas.Require<Canvas>();
  scaler.SetReferenceSize(Canvas::ReferenceSize{{100, 400}, 1});
  LayoutRect& panel = canvas.AddChild("Panel").Rect().Fill();
  panel.Object().Add<SetSizeRelativeToPhysicalSize>().myCanvas = scaler;
  auto& square = AddBox(canvas, "Square", {0, 0, 10, 64}).Add<LayoutElement>();
  square.Object().Add<LayoutElementFollowHeight>();
  RunFrames();
  EXPECT_NEAR(panel.WorldBounds().y, 160.f * 150 / 72, 0.01f);
  EXPECT_EQ(square.Width(), (LayoutElement::Wishes{64, 64}));
  EXPECT_TRUE(IsAtRest());
}

TEST_F(SizingTest, AListInAPagerKeepsOnlyTheDragsAlongItself) {
  auto& pager = AddScrollView(canvas, {0, 0, 400, 400}, {1200, 400});
  pager.horizontal = true;
  pager.vertical = false;
  auto& list = AddScrollView<ScrollViewEx>(pager.content->Object(), {0, 0, 400, 400}, {400, 2000});

  Drag({200, 100}, {170, 300});
  // Leftover momentum would move the list on and spoil the comparison with scrolled below.
  list.StopMovement();
  const float scrolled = list.content->AnchoredPosition().y;
  EXPECT_GT(scrolled, 150);
  EXPECT_EQ(pager.content->AnchoredPosition().x, 0);

  // Now 200 across and 30 along: the list leaves the drag to the pager and stays put.
  Drag({300, 100}, {100, 130});
  EXPECT_EQ(list.content->AnchoredPosition().y, scrolled);
  EXPECT_LT(pager.content->AnchoredPosition().x, -150);
}

}  // namespace
}  // namespace Jorvane
