#include "platform/desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/desktop/image_surface.h"
#include "platform/engine/engine_log.h"

namespace Jorvane::desktop {
namespace {

// Where the window does not show the screen: calm, and darker than anything that the app draws.
constexpr SDL_Color kBars{0x14, 0x15, 0x1F, SDL_ALPHA_OPAQUE};

// The world's y points up from the screen's bottom, the window's down from its top.
Vec2 InWindow(Vec2 world, float screenHeight, const Letterbox& box) {
  return box.ToWindow({world.x, screenHeight - world.y});
}

SDL_Rect ToPixels(RectF world, float screenHeight, const Letterbox& box) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const Vec2 topLeft = InWindow({world.x, world.Max().y}, screenHeight, box);
  const Vec2 bottomRight = InWindow({world.Max().x, world.y}, screenHeight, box);
  const int left = round(topLeft.x);
  const int top = round(topLeft.y);
  return {left, top, round(bottomRight.x) - left, round(bottomRight.y) - top};
}

// The rows that the texture's pixels give, or none when they are no whole rows of it.
std::optional<int> RowsGiven(const Texture& texture) {
  const auto row = std::size_t{4} * std::max(texture.width, 0);
  const std::size_t rows = row == 0 ? 0 : texture.pixels.size() / row;
  if (rows * row != texture.pixels.size() || rows > static_cast<std::size_t>(texture.height)) {
    return std::nullopt;
  }
  return static_cast<int>(rows);
}

// Copies the texture's rows into the top of the copy.
void Refill(SDL_Texture& copy, const Texture& texture, int rows) {
  if (rows == 0) return;
  const SDL_Rect given{0, 0, texture.width, rows};
  SDL_UpdateTexture(&copy, &given, texture.pixels.data(), 4 * texture.width);
}

// Whether the copy can take the texture's new pixels as it is.
bool Fits(SDL_Texture& copy, const Texture& texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(&copy, nullptr, nullptr, &width, &height);
  return texture.encoded.empty() && width == texture.width && height == texture.height &&
         RowsGiven(texture);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Window& window, Uint32 rendererFlags) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer_.reset(SDL_CreateRenderer(&window, -1, rendererFlags));
  if (!renderer_) throw SdlError("start the renderer");
  screen_ = Size();
}

SDL_Point SdlCanvas::Size() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(Get(), &size.x, &size.y);
  return size;
}

Letterbox SdlCanvas::Fit() const {
  const SDL_Point window = Size();
  return Letterbox::Fit({static_cast<float>(screen_.x), static_cast<float>(screen_.y)},
                        {static_cast<float>(window.x), static_cast<float>(window.y)});
}

void SdlCanvas::Draw(const DrawList& frame) {
  // First of all, since a new texture may have the address of a dead one.
  std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
  const Letterbox box = Fit();
  SDL_SetRenderDrawBlendMode(Get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(Get(), kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(Get());
  // What the app leaves undrawn is black, as on a phone.
  const auto height = static_cast<float>(screen_.y);
  const SDL_Rect screen = ToPixels({0, 0, static_cast<float>(screen_.x), height}, height, box);
  SDL_SetRenderDrawColor(Get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(Get(), &screen);
  for (const DrawBatch& batch : frame) Draw(batch, box, screen);
  SDL_RenderSetClipRect(Get(), nullptr);
}

void SdlCanvas::Draw(const DrawBatch& batch, const Letterbox& box, const SDL_Rect& screen) {
  const auto screenHeight = static_cast<float>(screen_.y);
  // Nothing beyond the screen's edges shows, on the bars no more than on a phone.
  SDL_Rect clip = screen;
  if (batch.clip) {
    const SDL_Rect given = ToPixels(*batch.clip, screenHeight, box);
    if (!SDL_IntersectRect(&given, &screen, &clip)) return;
  }
  if (batch.indices.empty()) return;
  SDL_RenderSetClipRect(Get(), &clip);

  const SDL_BlendMode blend = batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  SDL_SetRenderDrawBlendMode(Get(), blend);
  SDL_Texture* texture = nullptr;
  if (batch.texture) {
    texture = CopyOf(batch.texture);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend);
  }

  vertices_.clear();
  for (const auto& [position, color, uv] : batch.vertices) {
    const Vec2 at = InWindow(position, screenHeight, box);
    // SDL refuses the whole batch over a coordinate that rounding has left outside the texture.
    vertices_.push_back({{at.x, at.y},
                         {color[0], color[1], color[2], color[3]},
                         {std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)}});
  }
  SDL_RenderGeometry(Get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     batch.indices.data(), static_cast<int>(batch.indices.size()));
}

SDL_Texture* SdlCanvas::CopyOf(const std::shared_ptr<const Texture>& texture) {
  const auto [entry, isNew] = uploads_.try_emplace(texture.get());
  Upload& upload = entry->second;
  if (!isNew && upload.version != texture->version && upload.copy && Fits(*upload.copy, *texture)) {
    // A page of glyphs grows by a few each frame: its copy is refilled rather than made anew.
    upload.version = texture->version;
    Refill(*upload.copy, *texture, *RowsGiven(*texture));
  } else if (isNew || upload.version != texture->version) {
    upload = {texture, texture->version, nullptr};
    RunGuarded([&] { upload.copy = MakeCopy(*texture); });
  }
  return upload.copy.get();
}

Owned<SDL_Texture, SDL_DestroyTexture> SdlCanvas::MakeCopy(const Texture& texture) const {
  if (!texture.encoded.empty()) {
    // Uploaded straight from the decoder's pixels, which are dropped as soon as the driver has
    // its copy.
    const Surface decoded = DecodeSurface(texture.encoded);
    if (!decoded) throw std::runtime_error("Cannot decode a texture");
    return MakeCopy(decoded->w, decoded->h, decoded->pixels, decoded->pitch);
  }
  const std::optional<int> rows = RowsGiven(texture);
  if (!rows) throw std::logic_error("A texture's pixels do not match its size");
  auto copy = MakeCopy(texture.width, texture.height);
  Refill(*copy, texture, *rows);
  return copy;
}

Owned<SDL_Texture, SDL_DestroyTexture> SdlCanvas::MakeCopy(int width, int height,
                                                           const void* pixels, int pitch) const {
  auto copy = MakeCopy(width, height);
  SDL_UpdateTexture(copy.get(), nullptr, pixels, pitch);
  return copy;
}

Owned<SDL_Texture, SDL_DestroyTexture> SdlCanvas::MakeCopy(int width, int height) const {
  Owned<SDL_Texture, SDL_DestroyTexture> copy(
      SDL_CreateTexture(Get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!copy) throw SdlError("create a texture");
  SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  return copy;
}

}  // namespace Jorvane::desktop
