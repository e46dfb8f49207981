#include "drive/simulation/simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include <fmt/ranges.h>

#include "drive/simulation/visible_ui.h"
#include "platform/desktop/folders.h"
#include "platform/sdk/registry.h"

namespace Jorvane::drive {
namespace {

using Frames = std::chrono::duration<long, std::ratio<1, 60>>;

std::shared_ptr<SimulatedDevice> ProvideDevice(const Settings& settings) {
  sdk::DeviceFacts facts = settings.app;
  facts.model = "Simulated phone";
  facts.operatingSystem = "Linux";
  facts.uniqueIdentifier = "51a7ed0de71ce0000000000000000001";
  facts.locale = settings.locale;
  facts.isDebugBuild = settings.debugBuild;
  auto device = std::make_shared<SimulatedDevice>(std::move(facts));
  device->online = settings.online;
  sdk::Provide<sdk::Device>(device);
  return device;
}

long FramesIn(double seconds) {
  return std::lround(seconds / Simulation::kFrameSeconds);
}

}  // namespace

Simulation::Simulation(const Settings& settings)
    : clock_(settings.utcNow, settings.utcOffset),
      device_(ProvideDevice(settings)),
      renderer_(settings.screen.width, settings.screen.height),
      fonts_(desktop::PackageFolder()),
      engine_(MakeHost(settings), ui_) {}

Host Simulation::MakeHost(const Settings& settings) {
  std::filesystem::create_directories(settings.dataFolder);
  // A relaunch with the same seed must not make the same "unique" identifiers again.
  std::mt19937_64 generator(settings.seed ^ settings.utcNow.ticks.count());
  return {.clock = clock_,
          .renderer = renderer_,
          .fonts = fonts_,
          .audio = audio_,
          .screen = settings.screen,
          .randomSeed = settings.seed,
          .secureRandom =
              [generator](std::span<std::uint8_t> bytes) mutable {
                std::ranges::generate(bytes, std::ref(generator));
              },
          .dataFolder = settings.dataFolder,
          .packageFolder = desktop::PackageFolder()};
}

void Simulation::RunFrames(long count) {
  // A frame is no whole number of the clock's steps, and sixty of them must make a second.
  const auto elapsed = [&] { return std::chrono::round<TimeSpan>(Frames(framesElapsed_)); };
  for (long i = 0; i < count; ++i) {
    const TimeSpan before = elapsed();
    ++framesElapsed_;
    clock_.Advance(elapsed() - before);
    if (engine_.IsPaused() || Engine::IsQuitRequested()) {
      secondsSkipped_ += kFrameSeconds;
    } else {
      RunFrame();
    }
  }
}

void Simulation::RunFrame() {
  const Stopwatch update;
  engine_.Update(kFrameSeconds + std::exchange(secondsSkipped_, 0));
  const float updateMs = update.Milliseconds();
  profile_.updateMs.push_back(updateMs);

  const Stopwatch draw;
  if (!drawing_ || !engine_.DrawIfChanged()) return;
  profile_.drawMs.push_back(draw.Milliseconds());
  profile_.frameMs.push_back(updateMs + profile_.drawMs.back());
  profile_.mostDrawCalls = std::max(profile_.mostDrawCalls, engine_.LastDrawCallCount());
}

void Simulation::RunFor(double seconds) {
  RunFrames(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& done, double seconds) {
  for (long left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

std::string Simulation::RunUntilReachable(const std::vector<std::string>& controls,
                                          double seconds) {
  constexpr long kFramesPerLook = 6;
  std::vector<std::optional<Vec2>> lastSeen(controls.size());
  for (long left = FramesIn(seconds) + kFramesPerLook; left >= 0; left -= kFramesPerLook) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const auto point = FindTapPoint(controls[i]);
      if (std::exchange(lastSeen[i], point) == point && point) return controls[i];
    }
    RunFrames(kFramesPerLook);
  }
  throw OutOfReach(fmt::to_string(fmt::join(controls, " or ")));
}

void Simulation::SkipTime(TimeSpan span) {
  clock_.Advance(span);
  secondsSkipped_ += std::chrono::duration<double>(span).count();
}

void Simulation::Send(InputEvent event) {
  if (engine_.IsPaused()) throw std::runtime_error("The app is paused");
  Input::Push(std::move(event));
  RunFrames();
}

void Simulation::Tap(Vec2 point) {
  Send(TouchInput{TouchInput::Phase::Down, point});
  Send(TouchInput{TouchInput::Phase::Up, point});
}

void Simulation::Drag(Vec2 from, Vec2 to, double seconds) {
  Send(TouchInput{TouchInput::Phase::Down, from});
  const long steps = std::max(FramesIn(seconds), 1L);
  for (long step = 1; step <= steps; ++step) {
    Send(TouchInput{TouchInput::Phase::Move, Lerp(from, to, static_cast<float>(step) / steps)});
  }
  Send(TouchInput{TouchInput::Phase::Up, to});
}

void Simulation::Tap(std::string_view control) {
  Tap(TapPointOf(control));
}

void Simulation::Drag(std::string_view control, Vec2 by, double seconds) {
  const Vec2 from = TapPointOf(control);
  Drag(from, from + by, seconds);
}

void Simulation::DrawNow() {
  Screen::RequestRedraw();
  engine_.DrawIfChanged();
}

void Simulation::Screenshot(const std::filesystem::path& png) {
  DrawNow();
  renderer_.SavePng(png);
}

Texture Simulation::Picture() {
  DrawNow();
  return renderer_.ReadPixels();
}

}  // namespace Jorvane::drive
