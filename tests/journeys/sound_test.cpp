/*
 * Follows the music through one session: silent on the home screen, playing at the table, silent
 * while paused and again after leaving for the home screen.
 */
#include <gmock/gmock.h>

#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::IsEmpty;
using testing::Not;

using SoundJourney = Journey;

TEST_F(SoundJourney, MusicPlaysAtTheTableAndStopsForPausesAndTheMenu) {
  Launch();
  WaitFor("Play");
  // Long enough for music that starts late to be noticed.
  Wait(3);
  EXPECT_THAT(MusicHeard(), IsEmpty()) << "the home screen is quiet";

  Tap("Play");
  WaitFor("SeeCards");
  Wait(1);
  EXPECT_THAT(MusicHeard(), testing::ElementsAre("LateTable"));

  Do("pause");
  EXPECT_THAT(MusicHeard(), IsEmpty());
  Do("resume");
  Wait(0.5);
  EXPECT_THAT(MusicHeard(), testing::ElementsAre("LateTable"));

  Tap("Menu");
  Tap("Home");
  WaitFor("Play");
  Wait(1);
  EXPECT_THAT(MusicHeard(), IsEmpty());

  Tap("Continue");
  WaitFor("SeeCards|Card");
  Wait(1);
  // Any track will do here, while the earlier checks name the one expected.
  EXPECT_THAT(MusicHeard(), Not(IsEmpty())) << "and comes back with the table";
}

}  // namespace
}  // namespace Jorvane
