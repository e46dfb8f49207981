#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/simulation/frame_profile.h"
#include "drive/simulation/log_book.h"
#include "drive/simulation/simulated_device.h"
#include "platform/desktop/offscreen_renderer.h"
#include "platform/desktop/silent_audio.h"
#include "platform/desktop/ttf_fonts.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/widgets/ui_system.h"

namespace Jorvane::drive {

inline constexpr ScreenInfo kSmallPhone{720, 1280, 320};
inline constexpr ScreenInfo kPhone{1080, 2340, 440};
inline constexpr ScreenInfo kNotchedPhone{1080, 2340, 440, {.top = 110, .bottom = 60}};
inline constexpr ScreenInfo kTablet{1536, 2048, 264};

struct Settings {
  std::filesystem::path dataFolder;
  ScreenInfo screen = kPhone;
  std::uint64_t seed = 1;
  DateTime utcNow = DateTime::Of(2026, 3, 14, 15, 7, 9);
  TimeSpan utcOffset{};
  std::string locale = "en-US";
  bool online = true;
  bool debugBuild = false;
  // Its name and version. The simulation adds the facts of the device.
  sdk::DeviceFacts app{
      .productName = "Sample", .packageIdentifier = "com.example.sample", .appVersion = "1.0.0"};
};

// The engine on a simulated device, with no display and no loudspeaker. Time passes only inside the
// calls below, so the same settings and calls always give the same run.
class Simulation {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Also provides `sdk::Device`.
  explicit Simulation(const Settings& settings);

  // While the app is paused, or once it has asked to quit, only the clock moves.
  void RunFrames(long count = 1);
  void RunFor(double seconds);
  // Returns whether `done` came true within `seconds`.
  bool RunUntil(const std::function<bool()>& done, double seconds = 30);
  // Runs until a finger could reach one of the controls and it has stopped moving, and returns its
  // name. Throws `std::runtime_error` after `seconds`.
  std::string RunUntilReachable(const std::vector<std::string>& controls, double seconds = 60);
  // Lets time pass between two frames, as it does for an app in the background.
  void SkipTime(TimeSpan span);

  // A finger and a keyboard. Points are world coordinates. Each of these runs the frames it takes,
  // and throws `std::runtime_error` while the app is paused.
  void Send(InputEvent event);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
  void Type(std::string text) { Send(TextInput{std::move(text)}); }
  // By a control's name, as `TapPointOf` takes it. These throw when no finger could reach it.
  void Tap(std::string_view control);
  void Drag(std::string_view control, Vec2 by, double seconds = 0.3);

  void Pause() { engine_.SetPaused(true); }
  void Resume() { engine_.SetPaused(false); }
  void Quit() { engine_.Quit(); }

  // Whether every frame that has changed is drawn. At first none is.
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  // These two draw the frame as it stands.
  void Screenshot(const std::filesystem::path& png);
  Texture Picture();

  // What has been logged, and how the frames went, since the last call.
  std::vector<LogEntry> TakeLog() { return log_.Take(); }
  FrameProfile TakeProfile() { return std::exchange(profile_, {}); }

  SimulatedDevice& Device() const { return *device_; }
  const desktop::SilentAudio& Mixer() const { return audio_; }
  Engine& GetEngine() { return engine_; }

 private:
  Host MakeHost(const Settings& settings);
  void RunFrame();
  void DrawNow();

  LogBook log_;
  SimulatedClock clock_;
  std::shared_ptr<SimulatedDevice> device_;
  desktop::OffscreenRenderer renderer_;
  desktop::TtfFonts fonts_;
  desktop::SilentAudio audio_{clock_};
  UiSystem ui_;
  Engine engine_;

  FrameProfile profile_;
  double secondsSkipped_ = 0;
  long framesElapsed_ = 0;
  bool drawing_ = false;
};

}  // namespace Jorvane::drive
