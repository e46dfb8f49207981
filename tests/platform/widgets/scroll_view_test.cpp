/*
 * Drives a scroll view 400 high over content 2400 high with touches, the wheel and a scrollbar.
 * Scrolled is 0 at the top and 2400 - 400 = 2000 at the end, and tests let time run where coasting
 * or springing back has to finish.
 */
#include "support/widgets.h"

namespace Jorvane {
namespace {

using enum TouchInput::Phase;

class ScrollViewTest : public WidgetTest {
 protected:
  float Scrolled() const { return view.content->AnchoredPosition().y; }

  ScrollView& view = AddScrollView(canvas, {0, 0, 400, 400}, {400, 2400});
};

TEST_F(ScrollViewTest, AFlickCoastsOnAndComesToRestButAHeldDragDoesNot) {
  Touch(Down, {200, 100});
  Touch(Move, {250, 200});
  // Holding still uses up the speed, so the content stays exactly where the finger left it. The
  // sideways 50 is ignored.
  RunFor(0.5);
  Touch(Up, {250, 200});
  RunFor(1);
  EXPECT_EQ(view.content->AnchoredPosition(), (Vec2{0, 100}));

  Drag({200, 100}, {200, 200}, 0.1);
  RunFor(4);
  // The drag itself only brings the content to 200; the rest is coasting.
  EXPECT_GT(Scrolled(), 400);
  EXPECT_TRUE(IsAtRest());
}

TEST_F(ScrollViewTest, ItSpringsBackFromBeyondEitherEnd) {
  Touch(Down, {200, 390});
  Touch(Move, {200, 10});
  // The finger pulls 380 past the top, and the content follows with resistance, by less than 200.
  EXPECT_LT(Scrolled(), -20);
  EXPECT_GT(Scrolled(), -200);
  Touch(Up, {200, 10});
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.05f);

  // Normalized 1 is the top, so 0.2 stands at 1600, and the quick drag of 380 carries it past the
  // end.
  view.SetNormalizedPosition(Axis::Vertical, 0.2f);
  Drag({200, 10}, {200, 390}, 0.05);
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 2000, 0.05f);
  EXPECT_TRUE(IsAtRest());

  view.content->SetHeight(100);
  RunFor(2);
  EXPECT_NEAR(Scrolled(), 0, 0.05f);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndReportsThePosition) {
  Vec2 reported;
  view.onValueChanged.Subscribe([&](Vec2 position) { reported = position; });
  Send(WheelInput{{200, 200}, {0, -100}});
  EXPECT_EQ(Scrolled(), 2000);
  Send(WheelInput{{200, 200}, {0, 100}});
  EXPECT_EQ(reported.y, 1);
}

TEST_F(ScrollViewTest, AScrollbarShowsAndMovesTheContent) {
  auto& bar = AddBox(canvas, "Bar", {380, 400, 20, 400}).Add<Scrollbar>();
  bar.handle = bar.Object().AddChild("Handle").Rect().Fill();
  // Kept before the view is removed, since the new view takes over the same content and viewport.
  const Ref<LayoutRect> content = view.content;
  view.Remove();
  Instantiate(
      [&](SceneObject& viewport) -> SceneObject& {
        auto& withBar = viewport.Add<ScrollView>();
        withBar.content = content;
        withBar.verticalScrollbar = bar;
        return viewport;
      },
      *content->Object().Parent());
  content->SetHeight(1600);
  RunFrames();
  // A quarter of the content is visible, so the handle takes a quarter of the bar. Its travel is
  // 300, and moving it by 150 scrolls half of 1600 - 400.
  EXPECT_EQ(bar.handle->WorldBounds(), (RectF{380, 700, 20, 100}));

  Touch(Down, {390, 750});
  Touch(Move, {390, 600});
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 0.01f);
}

}  // namespace
}  // namespace Jorvane
