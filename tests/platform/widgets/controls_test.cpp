/*
 * Drives buttons, toggles, sliders and dropdowns with taps and drags and checks the events they
 * raise. A test builds its widgets on the fixture's canvas, subscribes to them and collects what
 * arrives, so both the order and the absence of events can be checked. The dropdown tests share a
 * fixture that supplies the templates for the list and its items.
 */
#include <gmock/gmock.h>

#include "platform/widgets/dropdown.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"
#include "support/widgets.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using ControlsTest = WidgetTest;

TEST_F(ControlsTest, AButtonAnswersOnlyWhileItAndItsGroupsAreInteractable) {
  auto& group = canvas.Add<FadeGroup>();
  auto& button = AddBox(canvas, "Play", {0, 0, 100, 50}).Add<Button>();
  int clicks = 0;
  std::vector<bool> states;
  button.onClick.Subscribe([&] { ++clicks; });
  Tap("Play");
  // Subscribed after the first tap, so that the list holds only the changes made by the calls
  // below.
  button.onStateChanged.Subscribe([&] { states.push_back(button.CanInteract()); });

  group.SetInteractable(false);
  Tap({50, 25});
  group.SetInteractable(true);
  button.SetInteractable(false);
  Tap({50, 25});
  EXPECT_THAT(states, ElementsAre(false, true, false));

  button.SetInteractable(true);
  // The finger goes down on the button but comes up at y = 200, outside its height of 50, so no
  // click is added to the one from the first tap.
  Drag({50, 25}, {50, 200});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  auto& group = canvas.Add<ToggleGroup>();
  std::vector<std::string> changes;
  // The boxes start at 60 and 120 and are 50 wide, so each tap meets a single toggle.
  for (float x = 0; const std::string name : {"A", "B"}) {
    auto& toggle = AddBox(canvas, name, {x += 60, 0, 50, 50}).Add<Toggle>();
    toggle.SetGroup(group);
    toggle.onValueChanged.Subscribe(
        [&changes, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
  }
  // The old toggle reports off before the new one reports on. The second tap on B changes nothing,
  // because the group keeps one on.
  for (const char* name : {"A", "B", "B"}) Tap(name);
  EXPECT_THAT(changes, ElementsAre("A on", "A off", "B on"));

  group.allowsAllOff = true;
  Tap("B");
  EXPECT_EQ(changes.back(), "B off");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeStepsWithinItsRange) {
  auto& slider = AddBox(canvas, "Slider", {100, 0, 200, 40}).Add<Slider>();
  slider.handle = slider.Object().AddChild("Thumb").Rect();
  slider.SetRange(0, 4, true);
  std::vector<float> values;
  slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });

  // Four steps over a width of 200 are 50 each. The drag starts 60 from the left end, nearest to
  // step 1, and ends past the right end at 4. Leaving the slider's height does not interrupt it.
  Drag({160, 20}, {390, 300});
  EXPECT_THAT(values, ElementsAre(1, 2, 3, 4));
  // A range without extent still needs a position for the handle, which goes to the left end at
  // 100.
  slider.SetRange(0, 0, true);
  EXPECT_EQ(values.back(), 0);
  EXPECT_EQ(slider.handle->WorldPosition().x, 100);
}

class DropdownTest : public WidgetTest {
 protected:
  DropdownTest() {
    dropdown.caption = dropdown.Object().AddChild("Caption").Add<Label>();
    dropdown.listTemplate = [](SceneObject& parent) -> SceneObject& {
      SceneObject& list = parent.AddChild("List");
      // The top of the list is placed at the bottom edge of the dropdown, so it hangs below.
      list.Rect().Dock(Anchor::Bottom, 0).SetPivot(Anchor::Top);
      list.Add<VerticalLayout>();
      return list.Add<SizeFitter>(Axis::Vertical).Object();
    };
    dropdown.itemTemplate = [](SceneObject& parent) -> SceneObject& {
      // The number is that of the children before this one is added, so the third option becomes
      // Item2.
      SceneObject& item = AddBox(parent, fmt::format("Item{}", parent.ChildCount()), {});
      item.Add<LayoutElement>().FixHeight(40);
      item.Add<Label>();
      return item.Add<Button>().Object();
    };
    dropdown.SetOptions({"Slow", "Normal", "Fast"});
    dropdown.onValueChanged.Subscribe([this](int index) { chosen.push_back(index); });
  }

  Dropdown& dropdown = AddBox(canvas, "Speed", {0, 50, 200, 40}).Add<Dropdown>();
  std::vector<int> chosen;
};

TEST_F(DropdownTest, ItsListOpensOnScreenAndOverLaterObjects) {
  // Three items of 40 need 120, but only 50 lie below the dropdown, so the list cannot simply hang
  // there. This box fills that strip and is added later, so it would cover a list drawn in plain
  // order.
  AddBox(canvas, "Later", {0, 0, 400, 50});
  Tap("Speed");
  Tap("Item2");
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_EQ(dropdown.caption->Text(), "Fast");
  EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(DropdownTest, ATouchBesideTheListOnlyClosesIt) {
  AddBox(canvas, "Other", {0, 700, 100, 50}).Add<Button>().onClick.Subscribe([] { FAIL(); });
  Tap("Speed");
  // The point lies on Other, whose handler fails the test. The touch may close the list but must
  // not go through to the button.
  Tap({50, 720});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_THAT(chosen, ElementsAre());

  Tap("Speed");
  // Destroyed while its list is open, the dropdown must not leave anything behind that keeps
  // touches from Other.
  dropdown.Object().DestroyNow();
  EXPECT_TRUE(drive::FindTapPoint("Other"));
}

}  // namespace
}  // namespace Jorvane
