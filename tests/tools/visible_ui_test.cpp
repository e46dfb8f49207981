/*
 * Checks the helpers that look at a scene as a player would: which texts show, where a finger can
 * reach a control, and what is wrong with the layout. Each test builds a small tree under one
 * canvas and runs frames before it asks, and again after it adds more.
 */
#include "drive/simulation/visible_ui.h"

#include <gmock/gmock.h>

#include "platform/widgets/fade_group.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/scroll_view.h"
#include "support/engine_fixture.h"
#include "support/sample_widgets.h"

namespace Jorvane::drive {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VisibleUiTest : public EngineTest {
 protected:
  VisibleUiTest() : EngineTest({.screen = kSmallPhone}) {}

  SceneObject& canvas = AddCanvas();
};

TEST_F(VisibleUiTest, FindsTheSliverOfATurnedControlThatIsLeftUncovered) {
  SceneObject& hand = canvas.AddChild("Hand");
  hand.Rect().SetRotation(25);
  int clicks = 0;
  AddButton(hand, "Under").onClick.Subscribe([&] { ++clicks; });
  // Shifted by only 6 units, this button leaves a narrow slanted strip of the one below, and Tap
  // has to find a point in it. The path "Canvas/Under" may skip "Hand", but "Over/Under" finds
  // nothing because the two are siblings.
  AddButton(hand, "Over", {6, 0});
  RunFrames();
  Tap("Canvas/Under");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(FindTapPoint("Over/Under"));
}

TEST_F(VisibleUiTest, OffersNoTapThatAFingerCouldNotMake) {
  AddButton(canvas, "Covered", {0, 200});
  // It lies exactly on "Covered" and takes its hits although it is disabled. Both texts still
  // count as visible, yet neither button is within reach.
  AddButton(canvas, "Disabled", {0, 200}).SetInteractable(false);
  AddButton(canvas, "OffScreen", {0, 400});
  AddButton(canvas, "Inactive", {0, 100}).Object().SetActive(false);
  AddButton(canvas, "Faded", {0, -100}).Object().Add<FadeGroup>(0.f).blocksHits = false;
  AddButton(canvas, "Free");
  RunFrames();
  EXPECT_THAT(VisibleTexts(), ElementsAre("Covered", "Disabled", "Free"));
  EXPECT_THAT([&] { Tap("Covered"); },
              testing::ThrowsMessage<OutOfReach>(testing::EndsWith("Within reach: Free")));
}

TEST_F(VisibleUiTest, ReportsWhatIsCutOffTooLongOrUntranslatedButNotWhatIsScrolled) {
  SceneObject& list = canvas.AddChild("List");
  list.Rect().SetSize({200, 100});
  list.Add<Mask>();
  SceneObject& content = list.AddChild("Content");
  list.Add<ScrollView>().content = content.Rect();
  // Moved down in a list 100 high, this button counts as scrolled. "Wide" below is moved sideways
  // and counts as cut off.
  AddButton(content, "Scrolled", {0, -50});
  RunFrames();
  EXPECT_THAT(LayoutProblems(), IsEmpty());

  AddButton(content, "Wide", {60, 0}).Object().Find("Text")->DestroyNow();
  AddButton(canvas, "Edge", {0, 300}).Object().Find("Text")->DestroyNow();
  AddLabel(canvas, "JV_Menu_Rules");
  AddLabel(canvas.AddChild("Box"), "Far too long").Rect().SetSize({40, 20});
  RunFrames();
  EXPECT_THAT(LayoutProblems(),
              ElementsAre("Canvas/List/Content/Wide is cut off", "Canvas/Edge is cut off",
                          "Canvas/Text (\"JV_Menu_Rules\") shows a text key",
                          "Canvas/Box/Text (\"Far too long\") does not fit"));
}

TEST_F(VisibleUiTest, AControlIsDrawnWhereItIsTapped) {
  AddButton(canvas, "Corner", {-100, 250}).Object().Find("Text")->DestroyNow();
  RunFrames();
  const Vec2 point = TapPointOf("Corner");
  const Texture picture = Picture();
  // Tap points count up from the bottom and picture rows down from the top, so y = 0 is row height
  // - 1. The button sits off the centre, where a missing flip would read another place.
  const int row = picture.height - 1 - static_cast<int>(point.y);
  const auto* pixel =
      &picture.pixels.at(std::size_t{4} * (row * picture.width + static_cast<int>(point.x)));
  EXPECT_THAT(std::vector(pixel, pixel + 3), ElementsAre(0x8F, 0x24, 0xCE));
}

}  // namespace
}  // namespace Jorvane::drive
