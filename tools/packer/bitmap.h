#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Jorvane::packer {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture with straight alpha, row by row from the top.
struct Bitmap {
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width, height;
  std::vector<Pixel> pixels;
};

// Gives each clear pixel on the rim of a shape the shape's colour, or filtering would draw a dark
// fringe around it.
void BleedColor(Bitmap& bitmap);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace Jorvane::packer
