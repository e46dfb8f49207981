#include "ui/dialogs/easter_egg.h"

#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using EasterEggTest = EngineTest;

TEST_F(EasterEggTest, FiresOnceForEachUnbrokenSeriesOfTaps) {
  auto& gesture = AddCanvas().Add<EasterEgg>();
  int fired = 0;
  gesture.OnEasterEggClicked = [&] { ++fired; };
  const auto tap = [&](int times, double pause) {
    for (int i = 0; i < times; ++i) {
      gesture.OnClick();
      RunFor(pause);
    }
  };

  tap(2 * gesture.targetSimClicks, 0.4);
  EXPECT_EQ(fired, 0);
  tap(2 * gesture.targetSimClicks - 1, 0.3);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Jorvane
