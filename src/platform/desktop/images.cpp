#include "platform/desktop/images.h"

#include <algorithm>

#include <SDL_image.h>

#include "platform/desktop/image_surface.h"

namespace Jorvane::desktop {
namespace {

// What every graphics card takes.
constexpr int kLongestSide = 8192;

// SDL_image knows a dozen more formats, none of which a download should get to try.
Surface Load(std::string_view file) {
  const Owned<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
  if (IMG_isPNG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get())) return Surface(IMG_LoadJPG_RW(stream.get()));
  return nullptr;
}

}  // namespace

Surface DecodeSurface(std::string_view file) {
  Surface loaded = Load(file);
  if (!loaded || std::max(loaded->w, loaded->h) > kLongestSide) return nullptr;
  // Most files are RGBA already, and a copy of a whole atlas page is not free.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::shared_ptr<Texture> DecodePixels(std::string_view file) {
  const Surface rgba = DecodeSurface(file);
  if (!rgba) return nullptr;

  auto texture = std::make_shared<Texture>();
  texture->width = rgba->w;
  texture->height = rgba->h;
  // Rows of four-byte pixels are never padded.
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  texture->pixels.assign(pixels, pixels + static_cast<std::size_t>(rgba->pitch) * rgba->h);
  return texture;
}

}  // namespace Jorvane::desktop
