// Lets a monkey loose on the app for one seed, then checks that a player can still finish a round.
// See docs/monkey.md.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/simulation/simulation.h"
#include "launch/command_line.h"
#include "launch/launch.h"
#include "monkey/finish_round.h"
#include "monkey/monkey.h"
#include "platform/formats/json.h"
#include "ui/windows/showable_manager.h"

namespace Jorvane::monkey {
namespace {

class Options : public Spades::CommonOptions {
 public:
  explicit Options(CLI::App& program) : CommonOptions(program) {
    program.add_option("--seed", seed, "Decides every input and every random draw of the app");
    program.add_option("--inputs", inputs, "How many inputs to make")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--locale", locale, "The device's language, such as en-US");
    program.add_option("--script", script, "Where to write the inputs as spades-drive's commands")
        ->type_name("FILE");
  }

  std::uint64_t seed = 1;
  long inputs = 1000;
  std::string locale = "en-US";
  std::string script;
};

// The errors that the app logs by design, once the network has been off, as the journeys announce
// them: every service says that it could not be reached, and the app goes on without it.
constexpr std::string_view kOfflineErrors[] = {
    "nternet connection",
    "Fetch encountered an error",
    "Trying to Update notifications from firestore",
    "Cannot update user data on firestore",
    "lost its connection",
    // No ad loads offline, and an interstitial that was to come is called off.
    "Interstitial: Canceled due to failed to show",
    // A sign-in that failed is not tried again until the next launch.
    "Firebase Login Exception",
    "not signed in",
    "Log in first",
    // Followed by the reason, which is judged on its own.
    "An exception occured during",
};

bool IsOfflineError(const std::string& message) {
  return std::ranges::any_of(kOfflineErrors, [&](std::string_view part) {
    return message.find(part) != std::string::npos;
  });
}

// The data folder, made afresh unless one is given. A fresh one is removed when nothing was found.
class DataFolder {
 public:
  explicit DataFolder(const std::string& given) : path_(given) {
    if (!path_.empty()) return;
    std::string name = std::filesystem::temp_directory_path() / "spades-monkey-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
    made_ = true;
  }

  void Keep() { made_ = false; }
  const std::filesystem::path& Path() const { return path_; }

  ~DataFolder() {
    std::error_code ignored;
    if (made_) std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
  bool made_ = false;
};

// What fails a run: an error, a failed assertion or an exception in the log, anything thrown out of
// the app, and a player who cannot finish a round.
class Run {
 public:
  Run(const Options& options, const std::filesystem::path& data)
      : simulation_({.dataFolder = std::filesystem::absolute(data),
                     .screen = options.screen.value_or(drive::kPhone),
                     .seed = options.seed,
                     .locale = options.locale,
                     .debugBuild = options.debugBuild,
                     .app = Spades::AppFacts()}),
        monkey_(simulation_, options.seed) {
    if (!options.script.empty()) {
      script_.open(options.script);
      if (!script_) throw std::system_error(errno, std::generic_category(), options.script);
      monkey_.RecordTo(script_);
    }
    Spades::Launch(options.backendOverlay);
  }

  // Returns what was found, if anything.
  std::optional<std::string> Go(long inputs) try {
    for (; inputsMade_ < inputs; ++inputsMade_) {
      monkey_.Act();
      wentOffline_ |= !simulation_.Device().online;
      NoteWindows();
      if (auto error = ErrorLogged()) return error;
      if (Engine::IsQuitRequested()) return "The app quit by itself";
    }
    FinishARound(simulation_);
    if (auto error = ErrorLogged()) return error;
    simulation_.Quit();
    return ErrorLogged();
  } catch (const std::exception& error) {
    return std::string(error.what());
  }

  long InputsMade() const { return inputsMade_; }
  std::size_t ControlsTapped() const { return monkey_.ControlsTapped(); }
  const std::set<std::string>& WindowsSeen() const { return windowsSeen_; }

  // What led up to a finding.
  void PrintRecentLog(std::ostream& out) const {
    for (const auto& [type, message] : recentLog_) out << EnumName(type) << ": " << message << '\n';
  }

 private:
  static constexpr std::size_t kRecentLogEntries = 40;

  // How far the monkey got.
  void NoteWindows() {
    if (!JV_ShowableManager::instanceNotNull()) return;
    for (const auto* window : JV_ShowableManager::instance().activeWindowsFlatten()) {
      windowsSeen_.insert(window->Object().Name());
    }
  }

  std::optional<std::string> ErrorLogged() {
    for (drive::LogEntry& entry : simulation_.TakeLog()) {
      if (recentLog_.size() == kRecentLogEntries) recentLog_.pop_front();
      recentLog_.push_back(entry);
      if (!drive::IsError(entry)) continue;
      if (wentOffline_ && IsOfflineError(entry.message)) continue;
      return fmt::format("{}: {}", EnumName(entry.type), entry.message);
    }
    return std::nullopt;
  }

  drive::Simulation simulation_;
  Monkey monkey_;
  std::ofstream script_;
  long inputsMade_ = 0;
  bool wentOffline_ = false;
  std::deque<drive::LogEntry> recentLog_;
  std::set<std::string> windowsSeen_;
};

int Main(const Options& options) {
  DataFolder data(options.dataFolder);
  const drive::Stopwatch watch;
  Run run(options, data.Path());
  const std::optional<std::string> finding = run.Go(options.inputs);
  Json report = {{"seed", options.seed},
                 {"inputs", run.InputsMade()},
                 {"seconds", std::round(static_cast<double>(watch.Milliseconds()) / 100) / 10},
                 {"controls", run.ControlsTapped()},
                 {"windows", run.WindowsSeen()}};
  if (finding) {
    data.Keep();
    run.PrintRecentLog(std::cerr);
    report["finding"] = *finding;
    report["data"] = data.Path().string();
  }
  std::cout << JsonText(report) << '\n';
  return finding ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace Jorvane::monkey

int main(int argc, char** argv) try {
  CLI::App program("Makes random inputs on Spades for one seed, then finishes a round.",
                   "spades-monkey");
  Jorvane::monkey::Options options(program);
  CLI11_PARSE(program, argc, argv);
  return Jorvane::monkey::Main(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "spades-monkey: {}\n", error.what());
  return EXIT_FAILURE;
}
