/*
 * Checks the metrics and glyph bitmaps of the packaged fonts. Advances and kerning are fractions
 * of the font size, while bitmaps are in pixels, with `top` measured up from the baseline.
 */
#include "platform/desktop/ttf_fonts.h"

#include <gtest/gtest.h>

#include "platform/desktop/folders.h"

namespace Jorvane::desktop {
namespace {

using enum FontWeight;

TEST(TtfFonts, MeasuresAdvancesAndKerningAsFractionsOfTheSize) {
  TtfFonts fonts(PackageFolder());
  EXPECT_NEAR(fonts.Advance(Regular, 'H'), 0.74, 0.02);
  EXPECT_GT(fonts.Advance(ExtraBold, 'm'), fonts.Advance(Regular, 'm'));
  EXPECT_LT(fonts.Kerning(Regular, 'A', 'V'), -0.03);
  EXPECT_LT(fonts.Kerning(Bold, 'T', 'o'), -0.03);
  EXPECT_EQ(fonts.Kerning(Regular, 'H', 'H'), 0);
  EXPECT_NEAR(fonts.Kerning(Regular, '-', '>'), 0, 0.05);
}

TEST(TtfFonts, PlacesAGlyphAgainstThePenOnTheBaseline) {
  TtfFonts fonts(PackageFolder());
  const GlyphBitmap h = fonts.Rasterize(Regular, 'H', 100);
  EXPECT_NEAR(h.top, 73, 1);
  // An equal top and height mean that the letter stands on the baseline with nothing below it.
  EXPECT_EQ(h.top, h.height);
  // The space left over on the right, advance less left and width, about equals that on the left.
  EXPECT_NEAR(h.left, 100 * fonts.Advance(Regular, 'H') - h.left - h.width, 1.5);
  EXPECT_EQ(h.coverage.at(h.height / 2 * h.width + 4), 255);

  const GlyphBitmap j = fonts.Rasterize(Regular, 'j', 100);
  EXPECT_LT(j.left, 0);
  EXPECT_NEAR(j.height - j.top, 20, 2);

  const GlyphBitmap tall = fonts.Rasterize(Regular, U'Ẳ', 100);
  EXPECT_EQ(tall.top, tall.height);
  EXPECT_TRUE(fonts.Rasterize(Regular, ' ', 100).coverage.empty());
}

}  // namespace
}  // namespace Jorvane::desktop
