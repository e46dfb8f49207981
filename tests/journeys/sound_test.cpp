#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;

class SoundJourney : public Journey {
 protected:
  // The clips of the music theme that the loudspeaker is playing now.
  std::vector<std::string> MusicHeard() {
    std::vector<std::string> heard;
    const Json device = Do("device");
    for (const Json& sound : device["audible"]) {
      const std::string clip = sound["clip"];
      if (clip == "LateTable" || clip == "SlowShuffle") heard.push_back(clip);
    }
    return heard;
  }
};

TEST_F(SoundJourney, MusicPlaysAtTheTableAndStopsForPausesAndTheMenu) {
  Launch();
  WaitFor("Play");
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
  EXPECT_THAT(MusicHeard(), Not(IsEmpty())) << "and comes back with the table";
}

}  // namespace
}  // namespace Jorvane
