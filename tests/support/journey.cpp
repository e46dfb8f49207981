/*
 * Drives the app as a child process, sending commands as lines and reading one line of JSON as the
 * answer. Try does that exchange, Do adds the check for success and collects log entries, and the
 * calls for waiting, tapping and looking build on the two. The data folder, overlay, flags and
 * last clock reading stay with the fixture, so a new process carries on from the former one. Clock
 * and log can only be asked of a running app, so they are fetched before it is ended.
 */
#include "support/journey.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "platform/formats/date_time_text.h"
#include "platform/formats/files.h"

namespace Jorvane {

const std::vector<std::vector<std::string>> Journey::kScreens = {
    {"--screen", "720x1280@320"},
    {"--screen", "1080x2340@440", "--safe-area", "110,60"},
    {"--screen", "1536x2048@264"},
};

void Journey::TearDown() {
  // The fixture's members still exist here, so log_ receives any entries that come with the last
  // answers.
  if (app_) Quit();
}

void Journey::Launch(std::vector<std::string> flags) {
  // Quitting also stores the clock, which becomes the `--now` of this launch.
  if (app_) Quit();
  std::vector<std::string> command{BuiltProgram("spades-drive")};
  const auto addUnlessGiven = [&](const std::string& flag, const std::string& value) {
    // Only an exact match counts as given: {"--data", "x"} replaces the default, whereas
    // "--data=x" would not.
    if (std::ranges::count(flags, flag) == 0) command.insert(command.end(), {flag, value});
  };
  std::filesystem::create_directories(Scratch("overlay"));
  addUnlessGiven("--data", DataFolder());
  addUnlessGiven("--backend", Scratch("overlay"));
  if (now_) addUnlessGiven("--now", ToIso8601(*now_));
  command.insert(command.end(), flags.begin(), flags.end());
  app_.emplace(std::move(command));

  // The clock runs on from here.
  const auto now = std::ranges::find(flags, "--now");
  // Drops the flag with its value, so that a relaunch uses the kept clock and not the old start
  // time: {"--now", t, "--locale", "de-DE"} leaves the locale pair. A value must follow "--now",
  // since two elements are erased.
  if (now != flags.end()) flags.erase(now, now + 2);
  flags_ = std::move(flags);
}

void Journey::Quit() {
  KeepTime();
  Do("quit");
  EXPECT_EQ(app_->Finish(), 0) << "The driver's exit status";
  app_.reset();
}

void Journey::Kill() {
  KeepTime();
  // Do stores the entries of the answer; those not fetched by now would be lost with the process.
  Do("log");
  app_.reset();
}

void Journey::KillDuring(std::string_view command, std::chrono::microseconds after) {
  if (!command.empty()) {
    KeepTime();
    Do("log");
    // The answer is left unread, as the kill may come before there is one.
    app_->WriteLine(command);
  }
  std::this_thread::sleep_for(after);
  app_->Signal(SIGKILL);
  // The status is not checked as in Quit, because a process ended by SIGKILL does not exit with 0.
  app_->Finish();
  app_.reset();
}

void Journey::Relaunch(TimeSpan away) {
  if (app_) Quit();
  // Throws if no clock was ever kept, as before the first launch. A clock of 10:00 and one minute
  // away give a launch at 10:01.
  now_ = now_.value() + away;
  Launch(flags_);
}

Json Journey::Try(std::string_view command) {
  if (!app_) throw std::logic_error("The app is not running");
  app_->WriteLine(command);
  // No line means that the app has ended. Clearing app_ then keeps TearDown from sending "quit" to
  // a dead process.
  if (const auto answer = app_->ReadLine()) return ParseJson(*answer);
  const int status = app_->Finish();
  app_.reset();
  throw std::runtime_error(fmt::format("The app ended with status {} at: {}", status, command));
}

Json Journey::Do(std::string_view command) {
  Json answer = Try(command);
  // Comes before the check for "ok", so that the entries of a failed command count too.
  if (answer.contains("entries")) KeepLog(answer);
  if (answer["ok"] == true) return answer;
  throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].get<std::string>()));
}

void Journey::Wait(double seconds) {
  Do(fmt::format("wait {}", seconds));
}

void Journey::WaitUntil(const std::function<bool()>& done, double seconds) {
  constexpr double kStep = 0.1;
  // Asks before it waits, so a condition that already holds costs no time. With 0.25 seconds it
  // asks at 0, 0.1, 0.2 and 0.3, and throws if the last one fails as well.
  for (double waited = 0; !done(); waited += kStep) {
    if (waited >= seconds) throw std::runtime_error(fmt::format("Waited {} s in vain", seconds));
    Wait(kStep);
  }
}

std::string Journey::WaitFor(std::string_view controls, double seconds) {
  return Do(fmt::format("until {} {}", controls, seconds))["control"];
}

void Journey::Tap(std::string_view control) {
  // Taps the name that WaitFor returned, so alternatives such as "NextRound|NewGame" work here
  // too.
  Do("tap " + WaitFor(control));
}

std::string Journey::ReachPlayableScreen() {
  for (;;) {
    const std::string at =
        WaitFor("Continue|Play|SeeCards|Card|NextRound|NewGame|btnCollect|btnLater|Close", 30);
    // Anything else is a prompt: it is tapped, and the wait starts again with a new limit of 30
    // seconds.
    if (!at.starts_with("btn") && at != "Close") return at;
    // A prompt that has gone by the time of the tap leaves nothing to tap.
    Try("tap " + at);
  }
}

std::vector<Json> Journey::Nodes(std::string_view name) {
  std::vector<Json> nodes = Do("ui")["nodes"];
  std::erase_if(nodes, [&](const Json& node) {
    // The slash makes the whole last part of the path count: "Close" keeps "Sheet/Close" but not
    // "Sheet/btnClose".
    return !name.empty() && !node["path"].get<std::string>().ends_with(fmt::format("/{}", name));
  });
  return nodes;
}

bool Journey::CanTap(std::string_view name) {
  return std::ranges::any_of(Nodes(name), [](const Json& node) { return node.contains("tap"); });
}

bool Journey::Shows(std::string_view part) {
  return std::ranges::any_of(Nodes(), [&](const Json& node) {
    // A node without text reads as empty instead of throwing.
    return node.value("text", "").find(part) != std::string::npos;
  });
}

std::vector<std::string> Journey::MusicHeard() {
  const Json device = Do("device");
  std::vector<std::string> heard;
  for (const Json& sound : device["audible"]) {
    const std::string clip = sound["clip"];
    if (clip == "LateTable" || clip == "SlowShuffle" || clip == "Candlelight")
      heard.push_back(clip);
  }
  return heard;
}

void Journey::ExpectSoundLayout() {
  Wait(1);
  const Json answer = Do("check");
  for (const Json& problem : answer["problems"]) ADD_FAILURE() << problem.get<std::string>();
}

void Journey::Serve(std::string_view path, std::string_view content) {
  WriteFileAtomically(Scratch("overlay") / path, content);
}

void Journey::ServeShowcase() {
  const std::filesystem::path showcase = SPADES_SOURCE_DIR "/examples/showcase";
  for (const auto& file : std::filesystem::recursive_directory_iterator(showcase)) {
    if (file.is_regular_file()) {
      // The path relative to the showcase keeps subfolders, so "a/b.json" lands in the overlay as
      // "a/b.json".
      Serve(file.path().lexically_relative(showcase).string(), ReadFile(file.path()));
    }
  }
}

std::vector<Json> Journey::Calls(std::string_view service, std::string_view call) const {
  std::vector<Json> calls;
  // Before any call has been recorded the file may be missing; the loop then reads nothing and the
  // result is empty.
  std::ifstream file(DataFolder() / "backend/calls.jsonl");
  for (std::string line; std::getline(file, line);) {
    Json entry = ParseJson(line);
    const auto is = [&](const char* key, std::string_view wanted) {
      // A missing key reads as "", so such an entry passes only where no filter is set.
      return wanted.empty() || entry.value(key, "") == wanted;
    };
    if (is("service", service) && is("call", call)) calls.push_back(std::move(entry));
  }
  return calls;
}

int Journey::CountLogged(std::string_view part) {
  // Fetches the newest entries first; once the app has ended, the count covers what was kept.
  if (app_) Do("log");
  return log_.Count(part);
}

void Journey::KeepLog(const Json& answer) {
  for (const Json& entry : answer["entries"]) {
    log_.Add({{ParseEnum<LogType>(entry["type"].get<std::string>()).value(), entry["message"]}});
  }
}

void Journey::KeepTime() {
  now_ = ParseDateTime(State()["now"].get<std::string>());
}

}  // namespace Jorvane
