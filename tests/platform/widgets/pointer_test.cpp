/*
 * Checks the path from touch input to handlers: which object is hit, which events it hears and in
 * what order, and what happens when it disappears or throws on the way. Probes on different boxes
 * write to one shared list, so the order between the dragged object and the drop target shows too.
 * A test can set onEvent to step in while an event is being delivered.
 */
#include "platform/widgets/pointer.h"

#include <gmock/gmock.h>

#include "platform/widgets/fade_group.h"
#include "support/widgets.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using enum TouchInput::Phase;

// Tells what reaches it.
class Probe : public Component, public PressHandler, public DragHandler, public DropHandler {
 public:
  explicit Probe(std::function<void(std::string)> tell) : tell_(std::move(tell)) {}

  void OnPointerDown(const PointerEvent&) override { tell_("down"); }
  void OnPointerUp(const PointerEvent&) override { tell_("up"); }
  void OnPointerClick(const PointerEvent&) override { tell_("click"); }
  void OnPrepareDrag(const PointerEvent&) override { tell_("prepare"); }
  void OnBeginDrag(const PointerEvent&) override { tell_("begin"); }
  void OnDrag(const PointerEvent&) override { tell_("drag"); }
  void OnEndDrag(const PointerEvent&) override { tell_("end"); }
  // Unlike the other events, this one names the dragged object, which tells the target's entry
  // from those of the card.
  void OnDrop(const PointerEvent& event) override { tell_("drop " + event.dragged->Name()); }

 private:
  std::function<void(std::string)> tell_;
};

class PointerTest : public WidgetTest {
 protected:
  SceneObject& AddProbe(std::string name, RectF rect) {
    SceneObject& box = AddBox(canvas, std::move(name), rect);
    box.Add<Probe>([this](const std::string& event) {
      // The event is recorded first, because onEvent may throw or destroy this very box. It is
      // looked up at each call, so a test may replace it after adding the probe.
      events.push_back(event);
      onEvent(event);
    });
    return box;
  }

  void DragFromCardToPile() {
    Touch(Down, {50, 50});
    Touch(Move, {50, 250});
    Touch(Up, {50, 250});
  }

  std::vector<std::string> events;
  std::function<void(const std::string&)> onEvent = [](const std::string&) {};
};

TEST_F(PointerTest, AShakyTapIsAClickAndALongerMoveIsADrag) {
  AddProbe("Card", {0, 0, 100, 100});
  AddProbe("Pile", {0, 200, 100, 100});
  Touch(Down, {50, 50});
  Touch(Up, {55, 50});
  EXPECT_THAT(events, ElementsAre("down", "prepare", "up", "click"));

  events.clear();
  DragFromCardToPile();
  // The "drop" is heard by the pile and the rest by the card, which gets its "end" last. There is
  // no click after a drag, while "prepare" comes on touching down, even for a tap.
  EXPECT_THAT(events, ElementsAre("down", "prepare", "begin", "drag", "up", "drop Card", "end"));
}

TEST_F(PointerTest, ACancelledTouchEndsWithoutAClickAndASecondFingerIsIgnored) {
  AddProbe("Card", {0, 0, 100, 100});
  Touch(Down, {50, 50});
  // The second finger goes down and up within the card while the first still holds it, and must
  // add nothing to the list.
  Send(TouchInput{Down, {60, 60}, 1});
  Send(TouchInput{Up, {60, 60}, 1});
  Touch(Cancel, {50, 50});
  EXPECT_THAT(events, ElementsAre("down", "prepare", "up"));
}

TEST_F(PointerTest, AnObjectThatGoesAtAnyStepOfADragHearsNoMore) {
  for (const bool destroys : {true, false}) {
    // There is no pile here, so these are the events of a whole drag. The list is not cleared
    // between rounds, as only its last entry counts: anything heard after the chosen step would
    // take its place. Cards that were merely switched off stay on the canvas but catch no touches.
    for (const std::string step : {"down", "prepare", "begin", "drag", "up", "end"}) {
      SceneObject& card = AddProbe("Card", {0, 0, 100, 100});
      onEvent = [&](const std::string& event) {
        if (event == step) destroys ? card.DestroyNow() : card.SetActive(false);
      };
      DragFromCardToPile();
      EXPECT_EQ(events.back(), step);
    }
  }
}

TEST_F(PointerTest, AnObjectDestroyedBetweenFramesOfADragIsNotDropped) {
  SceneObject& card = AddProbe("Card", {0, 0, 100, 100});
  AddProbe("Pile", {0, 200, 100, 100});
  Touch(Down, {50, 50});
  Touch(Move, {50, 150});
  // Destroy takes effect by the time the frames have run, with the drag still open. The remaining
  // move and release must be silent, and the next tap must reach the pile as an ordinary click.
  card.Destroy();
  RunFrames();
  events.clear();
  Touch(Move, {50, 250});
  Touch(Up, {50, 250});
  Tap({50, 250});
  EXPECT_THAT(events, ElementsAre("down", "prepare", "up", "click"));
}

TEST_F(PointerTest, AHandlerThatThrowsDoesNotBreakOffTheTouch) {
  AddProbe("Card", {0, 0, 100, 100});
  onEvent = [](const std::string& event) {
    if (event == "down") throw std::runtime_error("Dropped it");
  };
  ExpectError("Dropped it");
  Tap({50, 50});
  EXPECT_EQ(events.back(), "click");
}

TEST_F(PointerTest, ScrollingAListReleasesItsButtonWithoutAClick) {
  auto& list = AddScrollView(canvas, {0, 0, 400, 400}, {400, 1000});
  // The content is 600 taller than the view and starts at its top, so a row at 700 shows from 100
  // to 400, under the finger.
  auto& button = AddBox(list.content->Object(), "Row", {0, 700, 400, 300}).Add<Button>();
  button.onClick.Subscribe([&] { events.emplace_back("click"); });
  Touch(Down, {200, 200});
  EXPECT_TRUE(button.IsPressed());
  // A move of 30 is enough to turn the press into a scroll, which takes the touch away from the
  // button.
  Touch(Move, {200, 230});
  EXPECT_FALSE(button.IsPressed());
  Touch(Up, {200, 230});
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(PointerTest, HitsRespectOrderMasksGroupsAndShape) {
  SceneObject& window = AddBox(canvas, "Window", {0, 0, 100, 100});
  SceneObject& wide = AddBox(window, "Wide", {0, 0, 300, 100});
  SceneObject& cover = AddBox(canvas, "Cover", {0, 0, 100, 100});
  window.Add<Mask>();
  // Hits are listed front to back: later siblings before earlier ones, and children before their
  // parent. The mask cuts off the part of the wide box beyond 100.
  EXPECT_THAT(HitTest({50, 50}), ElementsAre(&cover, &wide, &window));
  EXPECT_THAT(HitTest({200, 50}), ElementsAre());

  // Its own sorting lifts the box above the cover and out of the window's mask, yet the fade group
  // below still governs it.
  wide.Add<Canvas>(5).SetOverridesSorting(true);
  EXPECT_THAT(HitTest({50, 50}), ElementsAre(&wide, &cover, &window));
  EXPECT_THAT(HitTest({200, 50}), ElementsAre(&wide));

  window.Add<FadeGroup>().blocksHits = false;
  EXPECT_THAT(HitTest({50, 50}), ElementsAre(&cover));
  // The box turns about its lower left corner, which leaves the point some 35 outside its lower
  // edge: (60 - 10) / 1.414. A margin of 40 reaches it, but at scale 0 there is no area left to
  // hit, margin or not.
  cover.Rect().SetRotation(45);
  EXPECT_THAT(HitTest({60, 10}), ElementsAre());
  cover.Require<Image>().hitMargin = Padding::All(40);
  EXPECT_THAT(HitTest({60, 10}), ElementsAre(&cover));
  cover.Rect().SetScale(0);
  EXPECT_THAT(HitTest({60, 10}), ElementsAre());
}

// What is on its way off the screen: it keeps every finger from what lies behind it, and answers
// none itself, whether the finger came down before it stopped taking input or after.
TEST_F(PointerTest, AGroupThatTakesNoInputCatchesHitsForNobody) {
  AddProbe("Behind", {0, 0, 200, 200});
  SceneObject& window = AddBox(canvas, "Window", {0, 0, 200, 200});
  auto& button = AddBox(window, "Button", {0, 0, 100, 100}).Add<Button>();
  button.onClick.Subscribe([&] { events.emplace_back("button"); });
  auto& group = window.Add<FadeGroup>();

  Touch(Down, {50, 50});
  group.takesInput = false;
  // The release is on the same button, so only the group's change in between keeps this from being
  // a click.
  Touch(Up, {50, 50});
  EXPECT_FALSE(button.CanInteract());
  EXPECT_EQ(PressTargetAt({50, 50}), nullptr);
  Tap({50, 50});
  Tap({150, 150});
  EXPECT_THAT(events, ElementsAre());

  group.takesInput = true;
  Tap({50, 50});
  // This lands on the window beside the button. The window has no handler of its own, and still
  // the probe behind hears nothing.
  Tap({150, 150});
  EXPECT_THAT(events, ElementsAre("button"));
}

}  // namespace
}  // namespace Jorvane
