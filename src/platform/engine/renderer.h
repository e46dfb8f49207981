#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace Jorvane {

struct Vertex {
  // World coordinates: screen pixels from the bottom left.
  Vec2 position;
  std::array<std::uint8_t, 4> color{};
  // 0 to 1, from the texture's top left.
  Vec2 uv;
};

// One draw call: triangles that share a texture and a clip rectangle.
struct DrawBatch {
  // Null for plain colour.
  std::shared_ptr<const Texture> texture;
  std::optional<RectF> clip;
  // False when every pixel is opaque, which is much cheaper to fill.
  bool blend = true;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

// A frame, back to front, over black.
using DrawList = std::vector<DrawBatch>;

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void Present(const DrawList& frame) = 0;
  // A texture of a PNG or JPEG file from outside; null when the bytes are no image.
  virtual std::shared_ptr<Texture> DecodeImage(std::string_view bytes) = 0;
};

}  // namespace Jorvane
