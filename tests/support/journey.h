#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/formats/date_time.h"
#include "platform/formats/json.h"
#include "support/child_process.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace Jorvane {

// The fixture of a test that plays the whole app through `spades-drive` (see docs/driver.md). The
// data folder and the backend overlay last for the test, across launches, and so does the clock. An
// error in the log that the test has not announced fails it, as does a crash.
//
//   TEST_F(Journey, AGameSurvivesAQuit) {
//     Launch();
//     Tap("Play");
//     Tap("SeeCards");
//     const Json game = State()["game"];
//     Relaunch();
//     Tap("Continue");
//     ...
class Journey : public testing::Test {
 protected:
  // The flags for the three screens that everything must fit.
  static const std::vector<std::vector<std::string>> kScreens;

  void TearDown() override;

  // `flags` are the driver's, such as {"--locale", "de-DE"}.
  void Launch(std::vector<std::string> flags = {});
  void Quit();
  // Ends the app with no warning, as a system short of memory does.
  void Kill();
  // Sends `command`, if there is one, and kills the app once `after` has passed in real time,
  // whatever it is doing by then: starting, playing, saving, or waiting for the next command. With
  // no command, the clock of the next launch runs on from the last one that was kept.
  void KillDuring(std::string_view command, std::chrono::microseconds after);
  // Quits if the app is running, lets `away` pass, and launches with the same flags.
  void Relaunch(TimeSpan away = std::chrono::minutes(1));

  // The answer to a command. `Do` throws unless it is "ok".
  Json Try(std::string_view command);
  Json Do(std::string_view command);

  void Wait(double seconds);
  // Asks `done` ten times a second of the app's time, and throws after `seconds`.
  void WaitUntil(const std::function<bool()>& done, double seconds = 60);
  // Waits until a finger can reach a control, or one of several ("NextRound|NewGame"), and returns
  // its name.
  std::string WaitFor(std::string_view controls, double seconds = 60);
  // Waits for the control, and taps it.
  void Tap(std::string_view control);
  // Waits past the prompts that a launch may bring (the daily bonus, the question about
  // notifications) for the home screen or the table, and gives the control to go on playing with:
  // `Continue`, `Play`, `SeeCards`, `Card`, `NextRound` or `NewGame`.
  std::string ReachPlayableScreen();

  Json State() { return Do("state"); }
  // What is visible; with a name, only the nodes whose path ends in it.
  std::vector<Json> Nodes(std::string_view name = "");
  bool CanTap(std::string_view name);
  // Whether any visible text contains `part`.
  bool Shows(std::string_view part);
  // The clips of the default music theme that the loudspeaker is playing now.
  std::vector<std::string> MusicHeard();
  // Lets the screen settle, then fails the test for whatever on it is cut off, does not fit or is a
  // raw text key.
  void ExpectSoundLayout();

  // Writes a file of the backend overlay, such as "faults.json". It takes effect at once.
  void Serve(std::string_view path, std::string_view content);
  // Lays all of `examples/showcase` over the shipped back end: every ad, the walk through the
  // rules, the survey and the promoted apps.
  void ServeShowcase();
  // What would have left the device, over all launches; optionally of one service and call only.
  std::vector<Json> Calls(std::string_view service = "", std::string_view call = "") const;

  std::filesystem::path DataFolder() const { return Scratch("data"); }
  std::filesystem::path Scratch(std::string_view name) const { return folder_.Path() / name; }

  // Announces errors that contain `part`. At least one must be logged by the end of the test.
  void ExpectError(std::string part) { log_.Expect(std::move(part)); }
  // Allows errors that contain `part`, without requiring any.
  void AllowError(std::string part) { log_.Allow(std::move(part)); }
  int CountLogged(std::string_view part);

 private:
  void KeepLog(const Json& answer);
  void KeepTime();

  TempFolder folder_;
  LogWatch log_;
  std::vector<std::string> flags_;
  std::optional<DateTime> now_;
  std::optional<ChildProcess> app_;
};

}  // namespace Jorvane
