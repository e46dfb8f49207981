/*
 * Exercises the driver rather than the game: equal runs must repeat exactly, bad input must be
 * refused without effect, and the simulated clock and the profile must count correctly. Tests that
 * launch the app send it text commands through Do, or through Try where a refusal is to be read.
 * The flag test starts the program directly and looks at its exit status.
 */
#include <gmock/gmock.h>

#include "platform/formats/cipher.h"
#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::HasSubstr;

using DriverJourney = Journey;

TEST_F(DriverJourney, TheSameFlagsAndCommandsGiveTheSameAnswersAndPictures) {
  // From a first launch into a deal, looking while the cards are still in the air.
  const auto transcript = [&](const std::string& seed) {
    // Starts from nothing, or the second run would find the first one's saved data and not be a
    // first launch.
    std::filesystem::remove_all(DataFolder());
    Launch({"--seed", seed, "--now", "2026-03-14T15:07:09", "--screen", "720x1280@320"});
    Json seen = Json::array();
    for (const char* step : {"until Play", "tap Play", "wait 1", "wait 8"}) {
      seen.push_back({Do(step), State(), Do("ui"), Do("log"), Do("device"), Calls()});
      Do("shot " + Scratch("shot.png").string());
      seen.push_back(Sha256Hex(ReadFile(Scratch("shot.png"))));
    }
    // Kept last so that back() compares just the deals of two seeds; the other entries could
    // differ while the cards are the same.
    seen.push_back(State()["game"]);
    Quit();
    return seen;
  };
  const Json first = transcript("7");
  EXPECT_EQ(Json::diff(first, transcript("7")), Json::array());
  EXPECT_NE(first.back(), transcript("8").back());
}

TEST_F(DriverJourney, AnswersABadCommandWithAnErrorAndDoesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "Unknown command \"dance\""},
      {"", "Unknown command"},
      {"wait", "Usage: wait SECONDS"},
      {"wait soon", "soon is not a number"},
      {"wait -1", "backwards"},
      {"wait 1e99", "too large"},
      {"wait 1 2", "too many"},
      {"drag 1 2 3 4", "missing"},
      {"network maybe", "neither on nor off"},
      {"tap Nothing", "No finger can reach a control named Nothing"},
      {"shot /no/such/folder.png", "Cannot write"},
      {"\xFF\xFE", "Unknown command"},
      {"quit now", "too many"},
  };
  Launch();
  const Json before = State();
  for (const auto& [command, error] : cases) {
    const Json answer = Try(command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(error)) << command;
  }
  // The state includes the clock, so a "wait 1 2" that waited a second before complaining would
  // show here.
  EXPECT_EQ(State(), before);
}

TEST_F(DriverJourney, RefusesABadFlagAndQuitsAtTheEndOfItsInput) {
  const auto exitStatus = [&](const std::string& flag) {
    return ChildProcess({BuiltProgram("spades-drive"), "--data", DataFolder(), flag}).Finish();
  };
  for (const char* flag :
       {"--colour", "--screen=1080x2340", "--screen=0x0@160", "--now=noon", "--safe-area=10",
        "--safe-area=1200,1140", "--seed=x", "--backend=/no/such/folder"}) {
    // By convention 128 and above mean death by a signal, so this range asks for an orderly
    // refusal and not a crash.
    EXPECT_THAT(exitStatus(flag), testing::AllOf(testing::Gt(0), testing::Lt(128))) << flag;
  }
  EXPECT_EQ(exitStatus("--offline"), 0);
}

TEST_F(DriverJourney, TheClockRunsOnThroughAPauseAndARelaunchButFramesDoNot) {
  Launch({"--now", "2027-12-31T23:59:00"});
  Wait(2);
  Do("pause");
  Wait(58);
  EXPECT_EQ(Try("tap 1 1")["ok"], false);
  // Two seconds at 60 frames a second; the 58 paused seconds add none.
  EXPECT_EQ(Do("profile")["frames"], 120);
  Relaunch(std::chrono::hours(1));
  // 23:59:00 plus 2 s, 58 s of pause and the relaunch's hour crosses into the new year.
  EXPECT_EQ(State()["now"], "2028-01-01T01:00:00Z");
}

TEST_F(DriverJourney, ProfilesTheFramesDrawnAndWhatTheLogTakes) {
  Launch();
  Do("until Play");
  Do("draw on");
  Do("tap Play");
  Do("wait 1");
  const Json dealing = Do("profile");
  EXPECT_GT(dealing["drawn"], 0);
  EXPECT_GE(dealing["frame_ms"]["p50"], dealing["draw_ms"]["p50"]);
  EXPECT_GE(dealing["frame_ms"]["max"], dealing["update_ms"]["p50"]);

  // 4,000 lines of 1 kB each.
  Do("say 4000 " + std::string(1000, 'x'));
  const Json logged = Do("profile");
  // A profile covers what happened since the one before, and saying lines runs no frame.
  EXPECT_EQ(logged["frames"], 0);
  EXPECT_EQ(logged["frame_ms"]["max"], 0);
  const double logGrowth = logged["log_mb"].get<double>() - dealing["log_mb"].get<double>();
  EXPECT_NEAR(logGrowth, 4.2, 0.5);
  Do("log");
}

}  // namespace
}  // namespace Jorvane
