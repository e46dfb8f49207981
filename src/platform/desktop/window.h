#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/engine.h"

namespace Jorvane::desktop {

// The phone-shaped window. The mouse is the finger, the wheel scrolls, and minimising pauses. A
// window given another size keeps the screen it opened with, shown whole between bars.
class Window : public Renderer {
 public:
  struct Options {
    std::string title;
    std::filesystem::path icon;
    // The screen to stand for; a common phone's when there is none. One that is too large for the
    // display keeps its size in points, with fewer pixels to each.
    std::optional<ScreenInfo> screen;
  };

  // Throws `std::runtime_error` when there is no display.
  explicit Window(const Options& options);
  ~Window() override;

  ScreenInfo GetScreen() const;

  // Runs frames until the window is closed, SIGINT or SIGTERM arrives or the app asks to end; then
  // pauses and quits the engine.
  void Run(Engine& engine);

  void Present(const DrawList& frame) override;
  std::shared_ptr<Texture> DecodeImage(std::string_view bytes) override;

 private:
  class Shell;

  std::unique_ptr<Shell> shell_;
};

}  // namespace Jorvane::desktop
