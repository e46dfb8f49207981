/*
 * Opens the table on several screens, languages and bid styles and checks its looks at both
 * bidding prompts and at the first card. At each stop the layout must be sound, the touch targets
 * big enough and the screen at rest. The device is a test parameter, and its values go to the base
 * fixture before the table starts.
 */
#include "game/table/bidding/bid_manager.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/selectable.h"
#include "support/table_fixture.h"
#include "ui/kit/basics.h"

namespace Spades {
namespace {

using namespace Jorvane;

struct Device {
  ScreenInfo screen;
  const char* locale;
  const char* bidStyle;
};

// GoogleTest calls this to print the parameter, which would otherwise show as raw bytes.
void PrintTo(const Device& device, std::ostream* out) {
  *out << device.screen.width << " " << device.locale << " " << device.bidStyle;
}

class TableLooks : public TableTest, public testing::WithParamInterface<Device> {
 protected:
  // Doubled braces are fmt's way to write a plain one, so the text becomes a small JSON object.
  TableLooks()
      : TableTest({.screen = GetParam().screen, .locale = GetParam().locale},
                  fmt::format(R"({{"RCG_BidModalStyle": "{}"}})", GetParam().bidStyle)) {}

  void ExpectSoundAtRest() {
    RunFor(3);
    EXPECT_THAT(drive::LayoutProblems(), testing::IsEmpty());
    ExpectFullTouchTargets();

    // Taking the request clears what the animations left behind, so the check below sees just the
    // next second.
    Screen::TakeRedrawRequest();
    RunFor(1);
    EXPECT_FALSE(Screen::TakeRedrawRequest()) << "A table that waits must not be drawn again";
  }

  static void ExpectFullTouchTargets() {
    // Bounds are in pixels and the limit is in points, so the shorter side is divided by this
    // ratio before the two are compared.
    const float pixelsPerPoint = Screen::Width() / kit::ScreenSize().x;
    for (const drive::UiNode& node : drive::VisibleNodes()) {
      if (!node.tap || !node.object->IsInside(game().Object())) continue;
      const float side = std::min(node.bounds.width, node.bounds.height) / pixelsPerPoint;
      EXPECT_GE(side, kit::kTouchTarget - 0.1f) << node.object->Path();
    }
  }

  static void ExpectBidsClearOf(std::string_view panel) {
    const RectF cover = game().uiManager->bidPopUp->Object().Find(panel)->Rect().WorldBounds();
    for (const auto& seat : game().uiManager->uiPlayers) {
      EXPECT_TRUE(cover.Intersection(seat->bidFadeGroup->Rect().WorldBounds()).IsEmpty())
          << seat->Object().Name();
    }
  }
};

TEST_P(TableLooks, EveryPromptFitsAndComesToRest) {
  Press("Play");
  player.PlayUntil(Prompt::BlindNil);
  ExpectSoundAtRest();
  ExpectBidsClearOf("BlindNilQuestion");

  player.PlayUntil(Prompt::Bid);
  ExpectSoundAtRest();
  ExpectBidsClearOf("BidDialog/Panel");

  // A Blind Nil brings out the last of the buttons.
  Press("Reshuffle");
  Press("BlindNil");
  player.PlayUntil(Prompt::Card);
  ExpectSoundAtRest();
}

INSTANTIATE_TEST_SUITE_P(Devices, TableLooks,
                         testing::Values(Device{drive::kSmallPhone, "en-US", "Slider"},
                                         Device{drive::kSmallPhone, "de-DE", "Keyboard"},
                                         Device{drive::kSmallPhone, "fr-FR", "Keyboard"},
                                         Device{drive::kSmallPhone, "es-ES", "Slider"},
                                         Device{drive::kNotchedPhone, "fr-FR", "Slider"},
                                         Device{drive::kTablet, "de-DE", "Keyboard"}));

}  // namespace
}  // namespace Spades
