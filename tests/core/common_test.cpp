/*
 * Checks small shared helpers with fixed inputs, then the choices that depend on a screen. The
 * plain tests call their functions without an engine, while those that need a locale, ids or
 * awaited tasks run on a fixture derived from EngineTest. The device cases pass one table through
 * a parameterised fixture, so scale factor, quality and banner height are checked together for
 * each screen.
 */
#include "core/common/chance.h"
#include "core/common/crypto_random.h"
#include "core/common/dates.h"
#include "core/common/identity.h"
#include "core/common/texts.h"
#include "core/common/timeout.h"
#include "core/screen/display.h"
#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using enum ScreenQualityVariant;

struct CommonTest : EngineTest {
  // The German locale is what puts the comma into "1,5Mb" below.
  CommonTest() : EngineTest({.locale = "de-DE"}) {}
};

TEST(Dates, DropTheirFractionTowardsZero) {
  EXPECT_EQ(Common::DaysFromMillenium(DateTime::Of(2000, 1, 2)), 1);
  EXPECT_EQ(Common::DaysFromMillenium(DateTime::Of(2000, 1, 1, 23, 59)), 0);
  // Noon on the last day of 1999 is half a day before the start: -0.5 becomes 0, where rounding
  // down would give -1.
  EXPECT_EQ(Common::DaysFromMillenium(DateTime::Of(1999, 12, 31, 12)), 0);
  // The result is the second moment minus the first: -60.5 minutes lose their half.
  EXPECT_EQ(Common::MinutesDifference(DateTime::Of(2026, 1, 1, 1, 0, 30), DateTime::Of(2026, 1, 1)),
            -60);
}

TEST_F(CommonTest, ASizeTakesAUnitOnlyWhenItIsMoreThanOne) {
  EXPECT_EQ(PrettyBytes::ToPrettySize(1024), "1024B");
  EXPECT_EQ(PrettyBytes::ToPrettySize(PrettyBytes::OneMb), "1024Kb");
  EXPECT_EQ(PrettyBytes::ToPrettySize(PrettyBytes::OneMb * 3 / 2, 1), "1,5Mb");
  EXPECT_EQ(PrettyBytes::ToPrettySize(2560), "2Kb");
}

TEST_F(CommonTest, DrawsCoverTheirRangeAndNoMore) {
  std::set<int> numbers;
  std::set<std::vector<int>> orders;
  // If all six orders are equally likely, 200 draws miss one of them about once in 10^15 runs.
  for (int i = 0; i < 200; ++i) {
    numbers.insert(Common::RNG.Next(-1, 2));
    orders.insert(Shuffle<int>({1, 2, 3}));
  }
  EXPECT_EQ(numbers, std::set({-1, 0, 1}));
  EXPECT_EQ(orders.size(), 6);
  // The upper bound is left out of the range, except when both bounds are the same.
  EXPECT_EQ(Common::RNG.Next(5, 5), 5);
  EXPECT_THROW(Common::RNG.Next(3, 2), std::out_of_range);
  EXPECT_THROW(PickRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(CommonTest, IdsDifferWithinOneFrame) {
  EXPECT_NE(Common::GetUniquePWKID("game"), Common::GetUniquePWKID("game"));
  // Each character outside ASCII is hashed as one question mark, so these two texts collide.
  EXPECT_EQ(Common::GenerateSHA256("café♠"), Common::GenerateSHA256("caf??"));
}

TEST_F(CommonTest, ATimeOutLeavesTheTaskRunningAndHidesNoFailure) {
  const TaskSource<int> slow;
  EXPECT_THROW(Await(Common::TimeoutAfter(slow.GetTask(), 1)), TimeoutError);
  const Task<int> second = Common::TimeoutAfter(slow.GetTask(), 1);
  // The source can still fail after the first wait has timed out, and the second waiter gets that
  // error rather than a TimeoutError.
  slow.SetError(std::domain_error("its own"));
  EXPECT_THROW(Await(second), std::domain_error);
}

TEST(DPIManager, PrefersTheOverrideForTheNearestHeight) {
  const DPIManager asset{{{"Two", {{1920, 400}, {2400, 440}}}, {"One", {{1, 300}}}, {"None", {}}}};
  // 2340 is 60 away from 2400 and 420 away from 1920, so 440 wins. 2160 is 240 away from both, and
  // the tie goes to the entry listed first.
  EXPECT_EQ(asset.Choose("Two", 2340, 420), 440);
  EXPECT_EQ(asset.Choose("Two", 2160, 420), 400);
  EXPECT_EQ(asset.Choose("One", 2340, 420), 300);
  // Without an override the device's own dpi is used with its fraction cut off, and a dpi of 0
  // becomes 160.
  EXPECT_EQ(asset.Choose("None", 2340, 420.9f), 420);
  EXPECT_EQ(asset.Choose("Other", 2340, 0), 160);
}

struct ScreenCase {
  ScreenInfo screen;
  float scaleFactor;
  ScreenQualityVariant quality;
  int bannerHeight;
};

struct ScreenTest : EngineTest, testing::WithParamInterface<ScreenCase> {
  ScreenTest() : EngineTest({.screen = GetParam().screen}) {}
};

TEST_P(ScreenTest, DecidesScaleQualityAndBanner) {
  EXPECT_FLOAT_EQ(ScaleFactorManager::scaleFactor(), GetParam().scaleFactor);
  EXPECT_EQ(Common::GetScreenQualityVariant(), GetParam().quality);
  EXPECT_EQ(Common::GetBannerExpectedHeightInDp(), GetParam().bannerHeight);
}

// The first three factors are the dpi divided by 160: 480 gives 3 and 300 gives 1.875.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenTest,
                         testing::Values(ScreenCase{{320, 480, 160}, 1, sd, 50},
                                         ScreenCase{{1080, 1920, 480}, 3, hd, 50},
                                         // Large, but too narrow for a tablet.
                                         ScreenCase{{1080, 2400, 300}, 1.875f, md, 90},
                                         ScreenCase{drive::kTablet, 1.65f * 1.4f, md, 90}),
                         [](const auto& info) {
                           // The dpi has to differ between cases, because GoogleTest rejects two
                           // cases with the same name.
                           return fmt::format("{}dpi", info.param.screen.dpi);
                         });

}  // namespace
}  // namespace Jorvane
