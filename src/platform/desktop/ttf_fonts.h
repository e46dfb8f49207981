#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/engine/font_source.h"

namespace Jorvane::desktop {

// Inter, from the package's "fonts" folder. A weight is opened when it is first asked for; a
// missing file throws `std::runtime_error` then.
class TtfFonts : public FontSource {
 public:
  explicit TtfFonts(const std::filesystem::path& packageFolder);
  ~TtfFonts() override;

  float Advance(FontWeight weight, char32_t character) override;
  float Kerning(FontWeight weight, char32_t left, char32_t right) override;
  GlyphBitmap Rasterize(FontWeight weight, char32_t character, int pixelSize) override;

 private:
  struct Face;

  Face& GetFace(FontWeight weight);

  std::filesystem::path folder_;
  std::map<FontWeight, std::unique_ptr<Face>> faces_;
};

}  // namespace Jorvane::desktop
