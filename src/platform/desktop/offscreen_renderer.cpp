/*
 * Draws frames with SDL where there is no screen to show them, and reads the pixels back. Window,
 * canvas and video subsystem live in one target that GetTarget makes on first use, so decoding an
 * image starts no driver. Present draws into the back buffer and does not swap it, so ReadPixels,
 * and SavePng through it, find the frame still there.
 */
#include "platform/desktop/offscreen_renderer.h"

#include <SDL_image.h>

#include "platform/desktop/images.h"
#include "platform/desktop/sdl_canvas.h"

namespace Jorvane::desktop {

struct OffscreenRenderer::Target {
  Target(int width, int height)
      : window(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL)),
        canvas(window ? *window : throw SdlError("draw without a display"),
               SDL_RENDERER_ACCELERATED) {}

  // Members are built in this order and destroyed in reverse: the window needs video running, and
  // the canvas's renderer must go before its window.
  Subsystem video{SDL_INIT_VIDEO, "draw without a display"};
  Owned<SDL_Window, SDL_DestroyWindow> window;
  SdlCanvas canvas;
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {}

OffscreenRenderer::~OffscreenRenderer() = default;

OffscreenRenderer::Target& OffscreenRenderer::GetTarget() {
  if (!target_) {
    // SDL reads these hints while the target is being built, so they come first. Override priority
    // wins over environment variables.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL's own software renderer is unfiltered, and slower than Mesa's.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    target_ = std::make_unique<Target>(width_, height_);
  }
  return *target_;
}

void OffscreenRenderer::Present(const DrawList& frame) {
  SdlCanvas& canvas = GetTarget().canvas;
  canvas.Draw(frame);
  // Reading a pixel back waits for the driver to finish.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(canvas.Get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

std::shared_ptr<Texture> OffscreenRenderer::DecodeImage(std::string_view bytes) {
  return DecodePixels(bytes);
}

Texture OffscreenRenderer::ReadPixels() {
  // Four bytes a pixel: 1080 by 2340 takes 10,108,800.
  Texture picture{.width = width_, .height = height_};
  picture.pixels.resize(std::size_t{4} * width_ * height_);
  if (SDL_RenderReadPixels(GetTarget().canvas.Get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                           picture.pixels.data(), 4 * width_) != 0) {
    throw SdlError("read the frame");
  }
  return picture;
}

void OffscreenRenderer::SavePng(const std::filesystem::path& file) {
  Texture picture = ReadPixels();
  // The surface borrows the pixels, so `picture` has to outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), width_, height_,
                                                           32, 4 * width_, SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError("write " + file.string());
}

}  // namespace Jorvane::desktop
