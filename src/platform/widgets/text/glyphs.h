#pragma once

#include <memory>

#include "platform/engine/font_source.h"
#include "platform/engine/texture.h"

// The host's typeface, cached: its measures, and its glyphs in atlas textures.
namespace Jorvane::Glyphs {

struct Picture {
  // Null for a glyph that leaves no ink.
  std::shared_ptr<const Texture> texture;
  RectF texels;
  // Around the pen, in pixels, y up.
  RectF box;
};

float Advance(FontWeight weight, char32_t character);
float Kerning(FontWeight weight, char32_t left, char32_t right);
Picture Get(FontWeight weight, char32_t character, int pixelSize);

}  // namespace Jorvane::Glyphs
