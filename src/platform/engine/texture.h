#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace Jorvane {

// A picture, as the renderer is given it. The renderer keeps its own copy for as long as the
// texture exists, and takes a new one when `version` changes.
struct Texture {
  int width = 0;
  int height = 0;
  // Either an image file, which is decoded only when it is first drawn...
  std::string encoded;
  // ...or RGBA bytes with straight alpha, top row first. A texture that is filled as it goes may
  // hold only its top rows: nothing is drawn from those below, which take no memory meanwhile.
  std::vector<std::uint8_t> pixels;
  int version = 0;
};

// A named part of a texture.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  // In texels, with `y` counted down from the texture's top. In an atlas its edge is repeated
  // around it, so that filtering never reads a neighbour.
  RectF region;
  // No texel of the region is transparent, so it can be drawn without blending.
  bool opaque = false;
  // The size it was drawn for, in canvas units.
  Vec2 nativeSize;
  // The edges that keep their size when it is stretched as nine slices, in canvas units.
  Padding border;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace Jorvane
