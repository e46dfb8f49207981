#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "platform/engine/screen.h"
#include "platform/formats/date_time.h"

namespace Jorvane {

class AudioOutput;
class FontSource;
class Renderer;

class Clock {
 public:
  virtual ~Clock() = default;
  // Safe from any thread.
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at that moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

// Everything the engine takes from the outside world. Two runs with equal hosts and equal input are
// equal.
struct Host {
  Clock& clock;
  Renderer& renderer;
  FontSource& fonts;
  AudioOutput& audio;
  ScreenInfo screen;
  std::uint64_t randomSeed = 0;
  std::function<void(std::span<std::uint8_t>)> secureRandom;
  // The persistent data folder.
  std::filesystem::path dataFolder;
  // The files shipped with the app (see package.h).
  std::filesystem::path packageFolder;
};

// The host of the running engine. Throws `std::logic_error` when there is none.
const Host& CurrentHost();
bool IsEngineRunning();

}  // namespace Jorvane
