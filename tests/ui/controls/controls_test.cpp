/*
 * Checks how a switch and two kinds of dropdown move over time. The controls are built through a
 * template on a layer of their own, and the tests let them settle before they measure positions
 * and sizes.
 */
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "support/ui_fixture.h"
#include "ui/controls/dropdowns.h"
#include "ui/controls/toggles.h"
#include "ui/kit/choices.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

class Controls : public UiTest {
 protected:
  // A row of the controls that `fill` adds, made as the app makes them: from a template.
  static SceneObject& Row(std::function<void(SceneObject& row)> fill) {
    return Instantiate(
        [&fill](SceneObject& parent) -> SceneObject& {
          SceneObject& row = kit::Row(parent, "Row", kit::Space::Small);
          fill(row);
          return row;
        },
        AddLayer());
  }
};

TEST_F(Controls, ASwitchReversedOnItsWayTakesOnlyTheTimeOfTheWayBack) {
  SceneObject& row = Row([](SceneObject& row) { kit::MakeSwitch(row); });
  Settle();
  Toggle& toggle = *row.Get<Toggle>();
  const LayoutRect& thumb = *row.Get<JV_ToggleSwitch>()->thumbParent;
  const auto x = [&] { return thumb.AnchoredPosition().x; };
  ASSERT_FLOAT_EQ(x(), -10);

  toggle.SetOn(true);
  RunFor(0.1);
  const float halfWay = x();
  ASSERT_GT(halfWay, -10);
  ASSERT_LT(halfWay, 10);

  toggle.SetOn(false);
  // The thumb travels 20 units, from -10 to 10, in 0.2 seconds. Turned back at 0 it has 10 units
  // to go, which takes 0.1 seconds. The checks fall two frames before that moment and one frame
  // after it, so a return that took the full time would fail.
  const double wayBack = 0.2 * std::abs(halfWay + 10) / 20;
  RunFor(wayBack - 2 * kFrameSeconds);
  EXPECT_GT(x(), -10) << "still on its way";
  RunFor(3 * kFrameSeconds);
  EXPECT_FLOAT_EQ(x(), -10);
}

TEST_F(Controls, ADropdownFrameGrowsAroundItsOpenListAndShrinksBack) {
  SceneObject& row = Row([](SceneObject& row) {
    kit::DropdownField(row, "Optimized");
    kit::LayeredDropdownField(row, "Layered");
  });
  // The casts give both kinds their common base, since the list needs a single type.
  for (FramedDropdown* dropdown :
       {static_cast<FramedDropdown*>(row.GetInChildren<JV_DropdownOptimized>()),
        static_cast<FramedDropdown*>(row.GetInChildren<JV_Dropdown>())}) {
    SCOPED_TRACE(dropdown->Object().Name());
    dropdown->SetOptions({"a", "b", "c", "d", "e"});
    Settle();
    EXPECT_FLOAT_EQ(dropdown->border->SizeDelta().y, 40);
    dropdown->Open();
    Settle();
    // Five options of 36 units and 44 more make 224, against 40 when closed.
    EXPECT_FLOAT_EQ(dropdown->border->SizeDelta().y, 5 * 36 + 44);
    dropdown->Close();
    Settle();
    EXPECT_FLOAT_EQ(dropdown->border->SizeDelta().y, 40);
  }
}

}  // namespace
}  // namespace Jorvane
