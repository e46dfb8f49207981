#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/desktop/letterbox.h"
#include "platform/desktop/sdl.h"
#include "platform/engine/renderer.h"

namespace Jorvane::desktop {

// Draws frames into the back buffer of an SDL window, for a screen of the size that the window had
// when the canvas was made. A window that has been given another size since shows that screen
// whole, as large as fits, between bars.
class SdlCanvas {
 public:
  SdlCanvas(SDL_Window& window, Uint32 rendererFlags);

  SDL_Renderer* Get() const { return renderer_.get(); }
  // In pixels.
  SDL_Point Size() const;
  SDL_Point ScreenSize() const { return screen_; }
  // Where the window shows the screen now.
  Letterbox Fit() const;

  void Draw(const DrawList& frame);
  // For when the graphics device has lost them.
  void ForgetTextures() { uploads_.clear(); }

 private:
  struct Upload {
    std::weak_ptr<const Texture> source;
    int version = 0;
    // Null for a picture that cannot be shown.
    Owned<SDL_Texture, SDL_DestroyTexture> copy;
  };

  // `screen` is where the window shows the screen, in its pixels.
  void Draw(const DrawBatch& batch, const Letterbox& box, const SDL_Rect& screen);
  SDL_Texture* CopyOf(const std::shared_ptr<const Texture>& texture);
  Owned<SDL_Texture, SDL_DestroyTexture> MakeCopy(const Texture& texture) const;
  // Of RGBA bytes with straight alpha, top row first.
  Owned<SDL_Texture, SDL_DestroyTexture> MakeCopy(int width, int height, const void* pixels,
                                                  int pitch) const;
  // Not yet filled.
  Owned<SDL_Texture, SDL_DestroyTexture> MakeCopy(int width, int height) const;

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_Point screen_;
  std::map<const Texture*, Upload> uploads_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace Jorvane::desktop
