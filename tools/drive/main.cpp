// Plays the real app with no display, a command at a time. See docs/driver.md.

#include <cstdlib>
#include <iostream>

#include <fmt/format.h>

#include "drive/commands.h"
#include "launch/command_line.h"
#include "launch/launch.h"
#include "platform/formats/date_time_text.h"

namespace Jorvane::drive {
namespace {

class Options : public Spades::CommonOptions {
 public:
  explicit Options(CLI::App& program) : CommonOptions(program) {
    program.get_option("--data")->required();
    program.add_option("--safe-area", unsafeBands_, "Pixels that a notch and the system cover")
        ->type_name("TOP,BOTTOM")
        ->delimiter(',')
        ->check(CLI::NonNegativeNumber);
    program.add_option("--seed", settings_.seed, "Decides every random draw");
    program
        .add_option_function<std::string>(
            "--now", [this](const std::string& text) { SetNow(text); },
            "The time at launch, in UTC")
        ->type_name("2026-03-14T15:07:09");
    program.add_option("--locale", settings_.locale, "The device's language, such as en-US");
    program.add_flag("!--offline", settings_.online, "Start with no network");
  }

  Settings ToSettings() const {
    Settings settings = settings_;
    settings.dataFolder = std::filesystem::absolute(dataFolder);
    settings.screen = screen.value_or(settings.screen);
    const auto [top, bottom] = unsafeBands_;
    if (top + bottom >= static_cast<float>(settings.screen.height)) {
      throw CLI::ValidationError(
          "--safe-area", fmt::format("{} and {} pixels leave nothing of a screen {} high", top,
                                     bottom, settings.screen.height));
    }
    settings.screen.unsafeInsets = {.top = top, .bottom = bottom};
    settings.debugBuild = debugBuild;
    settings.app = Spades::AppFacts();
    return settings;
  }

 private:
  void SetNow(const std::string& text) {
    const auto now = ParseDateTime(text);
    if (!now) throw CLI::ValidationError("--now", "expected a date and time, not " + text);
    settings_.utcNow = *now;
  }

  Settings settings_;
  std::pair<float, float> unsafeBands_;
};

int Drive(const Options& options) {
  Simulation simulation(options.ToSettings());
  Spades::Launch(options.backendOverlay);

  Commands commands(simulation);
  for (std::string line; !Engine::IsQuitRequested() && std::getline(std::cin, line);) {
    std::cout << commands.Answer(line) << '\n' << std::flush;
    if (commands.HasQuit()) return Engine::ExitCode();
  }
  simulation.Quit();
  return Engine::ExitCode();
}

}  // namespace
}  // namespace Jorvane::drive

int main(int argc, char** argv) try {
  CLI::App program("Plays Spades with no display: a command a line in, a line of JSON out.",
                   "spades-drive");
  Jorvane::drive::Options options(program);
  CLI11_PARSE(program, argc, argv);
  return Jorvane::drive::Drive(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "spades-drive: {}\n", error.what());
  return EXIT_FAILURE;
}
