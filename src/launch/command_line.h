/*
 * Registers the shared command-line options on a CLI11 program, which writes the parsed values
 * into the struct's own fields. The screen text passes through a parser of its own first, so a
 * malformed one is reported as a validation error during parsing.
 */
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/engine/screen.h"

namespace Spades {

// The options that `spades` and `spades-drive` share.
struct CommonOptions {
  explicit CommonOptions(CLI::App& program) {
    program.add_option("--data", dataFolder, "The folder to save in")->type_name("DIR");
    program.add_option("--backend", backendOverlay, "Files to lay over what the services serve")
        ->check(CLI::ExistingDirectory);
    program
        .add_option_function<std::string>(
            "--screen", [this](const std::string& text) { screen = ParseScreen(text); },
            "The screen to stand for, such as 1080x2340@440")
        ->type_name("WIDTHxHEIGHT@DPI");
    program.add_flag("--debug-build", debugBuild, "Behave as a development build");
  }
  // The program keeps references to these fields and a callback that captures `this`, so the
  // object must stay where it was built and outlive the parsing.
  CommonOptions(const CommonOptions&) = delete;
  CommonOptions& operator=(const CommonOptions&) = delete;

  static Jorvane::ScreenInfo ParseScreen(const std::string& text) {
    constexpr int kShortestSide = 100, kLongestSide = 8192;
    int width = 0, height = 0, dpi = 0;
    char rest = 0;
    // The trailing `%c` catches leftovers: `1080x2340@440` converts three fields and passes, while
    // `1080x2340@440x` converts four and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d@%4d%c", &width, &height, &dpi, &rest) != 3 ||
        std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide ||
        dpi < 0) {
      throw CLI::ValidationError("--screen",
                                 "expected a screen such as 1080x2340@440, not " + text);
    }
    return {width, height, static_cast<float>(dpi)};
  }

  std::string dataFolder;
  std::string backendOverlay;
  std::optional<Jorvane::ScreenInfo> screen;
  bool debugBuild = false;
};

}  // namespace Spades
