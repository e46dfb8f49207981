#include "platform/widgets/text/glyphs.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using GlyphsTest = EngineTest;

// A glyph drawn between pixels blends the texels just outside its cell too: those must be on the
// page, and clear, also while the page holds only its top rows.
TEST_F(GlyphsTest, WhatAGlyphCanBlendWithIsOnThePageAndClear) {
  constexpr int kRowsAtATime = 64;
  int cellsOnARowBoundary = 0;
  for (int size = 6; size <= 90; ++size) {
    for (const char32_t character : {U'W', U'g', U'|', U'.', U'Q'}) {
      const Glyphs::Picture picture = Glyphs::Get(FontWeight::Regular, character, size);
      if (!picture.texture) continue;
      const Texture& page = *picture.texture;
      const int below = static_cast<int>(picture.texels.y + picture.texels.height);
      if (below >= page.height) continue;
      cellsOnARowBoundary += below % kRowsAtATime == 0;

      const std::size_t rowBytes = std::size_t{4} * page.width;
      ASSERT_GE(page.pixels.size(), rowBytes * (below + 1)) << "size " << size;
      const auto column = static_cast<std::size_t>(picture.texels.x);
      EXPECT_EQ(page.pixels[rowBytes * below + 4 * column + 3], 0) << "size " << size;
    }
  }
  EXPECT_GT(cellsOnARowBoundary, 0) << "no cell ended where the page's rows did";
}

}  // namespace
}  // namespace Jorvane
