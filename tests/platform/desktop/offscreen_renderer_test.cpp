/*
 * Draws batches into a 64 by 64 image without a window and compares single pixels read back from
 * it. Vertices and clips use world coordinates with y going up from the bottom left, while PixelAt
 * counts rows down from the top. The tests cover clipping, blending, changes to a texture between
 * frames, and PNG files.
 */
#include "platform/desktop/offscreen_renderer.h"

#include <gtest/gtest.h>

#include "platform/formats/files.h"
#include "support/temp_folder.h"

namespace Jorvane::desktop {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr int kSide = 64;
constexpr Rgba kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Two triangles cover the whole image. The texture's v is 0 at the upper edge, so the first row of
// its pixels is shown at the top.
DrawBatch Everywhere(Rgba color, std::shared_ptr<const Texture> texture = nullptr) {
  return {.texture = std::move(texture),
          .vertices = {{{0, 0}, color, {0, 1}},
                       {{kSide, 0}, color, {1, 1}},
                       {{kSide, kSide}, color, {1, 0}},
                       {{0, kSide}, color, {0, 0}}},
          .indices = {0, 1, 2, 0, 2, 3}};
}

// Two texels, one above the other.
std::shared_ptr<Texture> Column(Rgba top, Rgba bottom) {
  auto texture = std::make_shared<Texture>(Texture{.width = 1, .height = 2});
  for (const Rgba& texel : {top, bottom}) {
    texture->pixels.insert(texture->pixels.end(), texel.begin(), texel.end());
  }
  return texture;
}

class OffscreenRendererTest : public testing::Test {
 protected:
  // From the top left.
  Rgba PixelAt(int x, int y) {
    Rgba pixel;
    // Four bytes a pixel, row after row: (0, 63) starts at 4 * (63 * 64 + 0) = 16128.
    std::copy_n(renderer.ReadPixels().pixels.begin() + std::ptrdiff_t{4} * (y * kSide + x), 4,
                pixel.begin());
    return pixel;
  }

  OffscreenRenderer renderer{kSide, kSide};
};

TEST_F(OffscreenRendererTest, ClipsInWorldCoordinatesAndBlendsOverBlack) {
  DrawBatch corner = Everywhere(kRed), nowhere = Everywhere(kWhite);
  // Ten wide and twenty high from the bottom left, which is columns 0 to 9 and rows 44 to 63 from
  // the top. The clip without area must hide its batch, or white would cover the red.
  corner.clip = RectF{0, 0, 10, 20};
  nowhere.clip = RectF{5, 5, 0, 0};
  renderer.Present({corner, nowhere});
  EXPECT_EQ(PixelAt(9, kSide - 20), kRed);
  EXPECT_EQ(PixelAt(10, kSide - 20), kBlack);
  EXPECT_EQ(PixelAt(9, kSide - 21), kBlack);

  renderer.Present({corner, Everywhere({0, 0, 255, 51})});
  // An alpha of 51 is a fifth: red keeps 255 * 0.8 = 204 and blue adds 51. The result itself stays
  // opaque.
  EXPECT_EQ(PixelAt(0, kSide - 1), (Rgba{204, 0, 51, 255}));
  EXPECT_EQ(PixelAt(30, 0), (Rgba{0, 0, 51, 255}));
}

TEST_F(OffscreenRendererTest, FiltersTexturesAndFollowsTheirVersionAndLifetime) {
  auto texture = Column(kRed, kBlue);
  renderer.Present({Everywhere(kWhite, texture)});
  EXPECT_EQ(PixelAt(0, 0), kRed);
  // Two texels stretched over 64 rows blend in the middle, so red is about half of 255 there.
  EXPECT_NEAR(PixelAt(0, kSide / 2)[0], 128, 8);

  texture->pixels = Column(kBlue, kRed)->pixels;
  // The object and its size stay the same, so the raised version is what marks the new pixels.
  ++texture->version;
  renderer.Present({Everywhere(kWhite, texture)});
  EXPECT_EQ(PixelAt(0, 0), kBlue);

  // A new version of another size.
  *texture = Texture{.width = 1,
                     .height = 1,
                     .pixels = {kWhite.begin(), kWhite.end()},
                     .version = texture->version + 1};
  renderer.Present({Everywhere(kWhite, texture)});
  EXPECT_EQ(PixelAt(0, kSide - 1), kWhite);

  // Two textures, one after the other, at one address.
  Texture place;
  for (const Rgba& color : {kRed, kWhite}) {
    // Both colours come with the same version as well as the same address. Only the lifetime of
    // the shared pointer, whose deleter does nothing, tells them apart.
    place = *Column(color, color);
    renderer.Present({Everywhere(kWhite, {&place, [](const Texture*) {}})});
    EXPECT_EQ(PixelAt(0, 0), color);
  }
}

TEST_F(OffscreenRendererTest, DrawsTheTopRowsThatATextureGivesAndTakesMoreAsTheyCome) {
  auto texture = std::make_shared<Texture>(Texture{.width = 1, .height = 2});
  // One row of four bytes for a height of two: the part that has arrived is drawn already.
  texture->pixels.assign(kRed.begin(), kRed.end());
  renderer.Present({Everywhere(kWhite, texture)});
  EXPECT_EQ(PixelAt(0, 0), kRed);

  texture->pixels.insert(texture->pixels.end(), kBlue.begin(), kBlue.end());
  ++texture->version;
  renderer.Present({Everywhere(kWhite, texture)});
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_EQ(PixelAt(0, kSide - 1), kBlue);

  // Pixels that are not whole rows, or more rows than the page has, are not drawn at all.
  for (const std::size_t bytes : {std::size_t{5}, std::size_t{12}}) {
    // A row is four bytes here, so 5 is a row and a quarter, and 12 is three rows for a height of
    // two.
    texture->pixels.assign(bytes, 255);
    ++texture->version;
    renderer.Present({Everywhere(kWhite, texture)});
    EXPECT_EQ(PixelAt(0, 0), kBlack) << bytes;
  }
}

TEST_F(OffscreenRendererTest, ReadsItsOwnScreenshotsAndNothingThatIsNoImage) {
  const TempFolder folder;
  renderer.Present({Everywhere(kWhite, Column(kRed, kBlue))});
  renderer.SavePng(folder.Path() / "shot.png");
  const std::string png = ReadFile(folder.Path() / "shot.png");
  const auto decoded = renderer.DecodeImage(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, renderer.ReadPixels().pixels);

  // This texture holds the PNG bytes themselves instead of rows of pixels, and the renderer has to
  // decode them to draw it.
  renderer.Present({Everywhere(kWhite, std::make_shared<Texture>(Texture{kSide, kSide, png}))});
  EXPECT_EQ(PixelAt(0, kSide - 1), kBlue);

  for (const std::string& bytes : {std::string(), std::string("GIF89a"), png.substr(0, 50)}) {
    EXPECT_FALSE(renderer.DecodeImage(bytes));
  }
  EXPECT_THROW(renderer.SavePng(folder.Path() / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace Jorvane::desktop
