/*
 * Runs the desktop game from the command line to the exit code. After parsing, it provides the
 * device, opens the window, fonts, clock and audio, and hands them to an engine, on which the game
 * is launched before the window's loop begins. Locals are destroyed in reverse order, so the
 * engine goes before the parts it was given.
 */
#include <algorithm>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "launch/command_line.h"
#include "launch/launch.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/ttf_fonts.h"
#include "platform/desktop/window.h"
#include "platform/formats/cipher.h"
#include "platform/sdk/registry.h"
#include "platform/widgets/ui_system.h"

namespace Spades {
namespace {

using namespace Jorvane;

// The distribution spans the full 64-bit range, which one draw from `random_device` need not
// cover.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

// The size asked for is the span's own, because the copy does not check the room at its
// destination.
void FillSecurely(std::span<std::uint8_t> bytes) {
  std::ranges::copy(SecureRandomBytes(bytes.size()), bytes.begin());
}

int Play(const CommonOptions& options) {
  sdk::DeviceFacts facts = desktop::WithSystemFacts(AppFacts());
  facts.isDebugBuild = options.debugBuild;
  sdk::Provide<sdk::Device>(std::make_shared<desktop::DesktopDevice>(facts));

  const auto package = desktop::PackageFolder();
  desktop::Window window({facts.productName, package / "icon.png", options.screen});
  desktop::TtfFonts fonts(package);
  desktop::SystemClock clock;
  const auto audio = desktop::OpenAudio(clock);

  // A relative folder is made absolute here, so a later change of working directory cannot move
  // the saves.
  const auto data = options.dataFolder.empty() ? desktop::DefaultDataFolder("spades")
                                               : std::filesystem::absolute(options.dataFolder);
  std::filesystem::create_directories(data);

  UiSystem ui;
  Engine engine({.clock = clock,
                 .renderer = window,
                 .fonts = fonts,
                 .audio = *audio,
                 .screen = window.GetScreen(),
                 .randomSeed = FreshSeed(),
                 .secureRandom = FillSecurely,
                 .dataFolder = data,
                 .packageFolder = package},
                ui);
  Launch(options.backendOverlay);
  window.Run(engine);
  return Engine::ExitCode();
}

}  // namespace
}  // namespace Spades

int main(int argc, char** argv) try {
  CLI::App program("Spades: you and a computer partner against two more.", "spades");
  Spades::CommonOptions options(program);
  // On a parse error or `--help` this macro prints the message and returns from `main` itself, so
  // the handler below sees only other exceptions.
  CLI11_PARSE(program, argc, argv);
  return Spades::Play(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "spades: {}\n", error.what());
  return EXIT_FAILURE;
}
