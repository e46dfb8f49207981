/*
 * Checks a hidden gesture that fires after enough quick taps in a row. The tests call OnClick
 * directly and let time pass between the calls, and they take the needed number from the component
 * itself.
 */
#include "ui/dialogs/easter_egg.h"

#include "platform/engine/game_time.h"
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
  // A pause of 0.4 seconds breaks a series and one of 0.3 does not. This is one tap short of two
  // full series: with a target of 5, nine taps fire once even if the count starts again after the
  // fifth.
  tap(2 * gesture.targetSimClicks - 1, 0.3);
  EXPECT_EQ(fired, 1);
}

// The pause is counted in game time: while the game stands still, slow taps add up.
TEST_F(EasterEggTest, CountsPausesInGameTime) {
  auto& gesture = AddCanvas().Add<EasterEgg>();
  int fired = 0;
  gesture.OnEasterEggClicked = [&] { ++fired; };
  Time::SetScale(0);
  for (int i = 0; i < gesture.targetSimClicks; ++i) {
    gesture.OnClick();
    RunFor(1);
  }
  Time::SetScale(1);
  EXPECT_EQ(fired, 1);
}

TEST_F(EasterEggTest, ShowsItsObjectOnlyOnceItFires) {
  SceneObject& canvas = AddCanvas();
  SceneObject& secret = canvas.AddChild("Secret");
  auto& gesture = Instantiate<EasterEgg>(
      [&](SceneObject& parent) -> SceneObject& {
        SceneObject& spot = parent.AddChild("Spot");
        // The object is assigned inside the template, so the component already has it when it
        // comes to life and can hide it before the first tap.
        spot.Add<EasterEgg>().parent = secret;
        return spot;
      },
      canvas);
  EXPECT_FALSE(secret.IsActive());
  for (int i = 0; i < gesture.targetSimClicks - 1; ++i) gesture.OnClick();
  EXPECT_FALSE(secret.IsActive());
  gesture.OnClick();
  EXPECT_TRUE(secret.IsActive());
}

}  // namespace
}  // namespace Jorvane
