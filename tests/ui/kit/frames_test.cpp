/*
 * Opens a bottom sheet, a sliding sheet and a page on three screens and measures the panel of each
 * once it rests. The bounds come in pixels and are turned into points, because the expected widths
 * are in points. The test body runs once for each Device in the list at the end, whose screen the
 * fixture hands to UiTest.
 */
#include "ui/kit/frames.h"

#include <gmock/gmock.h>

#include "core/screen/scale_factor_manager.h"
#include "support/ui_fixture.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using enum JV_ModalWindowBottomSheetType;

struct Device {
  ScreenInfo screen;
  // In points: the phone's 1080 pixels at 2.75 a point give about 392.7.
  float sheetWidth;
};

class SheetWidthTest : public UiTest, public testing::WithParamInterface<Device> {
 protected:
  SheetWidthTest() : UiTest({.screen = GetParam().screen}) {}

  // Where the panel of the window lies once it has risen, in points.
  RectF PanelOf(DialogWindowBase& window) {
    // The window rises over several frames, so its bounds are final only after Settle.
    window.Show();
    Settle();
    const RectF pixels = window.Object().Find("Content/Moving/Panel")->Rect().WorldBounds();
    const float scale = ScaleFactorManager::scaleFactor();
    return {pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale};
  }
};

// A tablet shows a sheet as a column in its middle, as wide as the content asks; a phone edge to
// edge.
TEST_P(SheetWidthTest, EverySheetIsAsWideAsTheScreenAllowsAndCentred) {
  SceneObject& layer = AddLayer();
  const float screen = kit::ScreenSize().x;
  EXPECT_EQ(kit::SheetWidth(), GetParam().sheetWidth);

  const auto expectCentred = [&](RectF panel, std::string_view what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(panel.width, GetParam().sheetWidth, 0.5f);
    EXPECT_NEAR(panel.x + panel.width / 2, screen / 2, 0.5f);
  };
  expectCentred(PanelOf(kit::BottomSheet(layer, "Bottom", MEDIUM).window), "bottom sheet");
  expectCentred(PanelOf(kit::SlidingSheet(layer, "Sliding", 300, 500).window), "sliding sheet");
  expectCentred(PanelOf(kit::Page<DialogWindowBase>(layer, "Page").window), "page");
  // The content loses one gutter on each side.
  EXPECT_EQ(kit::ContentWidth(), GetParam().sheetWidth - 2 * kit::Space::Gutter);
}

INSTANTIATE_TEST_SUITE_P(Screens, SheetWidthTest,
                         testing::Values(Device{drive::kSmallPhone, 360},
                                         Device{drive::kPhone, 1080 / 2.75f},
                                         Device{drive::kTablet, 540}),
                         [](const auto& info) {
                           // Test names must differ within a suite, so the screens need different
                           // pixel widths.
                           return fmt::format("Width{}", info.param.screen.width);
                         });

}  // namespace
}  // namespace Jorvane
