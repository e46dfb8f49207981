#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/renderer.h"

namespace Jorvane::desktop {

// Draws with no display. The graphics driver, which is slow to load, is left alone until the first
// frame.
class OffscreenRenderer : public Renderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer() override;

  // Returns once every pixel is drawn.
  void Present(const DrawList& frame) override;
  std::shared_ptr<Texture> DecodeImage(std::string_view bytes) override;

  // The last frame presented.
  Texture ReadPixels();
  void SavePng(const std::filesystem::path& file);

 private:
  struct Target;

  Target& GetTarget();

  int width_;
  int height_;
  std::unique_ptr<Target> target_;
};

}  // namespace Jorvane::desktop
