#pragma once

#include <cstdint>
#include <vector>

namespace Jorvane {

enum class FontWeight { Regular, Medium, SemiBold, Bold, ExtraBold };

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // From the pen on the baseline to the bitmap's top left, in pixels, y up.
  int left = 0;
  int top = 0;
  // One byte a pixel, top row first.
  std::vector<std::uint8_t> coverage;
};

// The app's typeface. Distances are fractions of the font size, so that a text breaks into the same
// lines at every scale factor. Callers cache what they get.
class FontSource {
 public:
  virtual ~FontSource() = default;

  virtual float Advance(FontWeight weight, char32_t character) = 0;
  virtual float Kerning(FontWeight weight, char32_t left, char32_t right) = 0;
  virtual GlyphBitmap Rasterize(FontWeight weight, char32_t character, int pixelSize) = 0;
};

}  // namespace Jorvane
