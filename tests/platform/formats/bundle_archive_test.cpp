/*
 * Writes a small bundle to an archive and reads it back whole, damaged, or with contents that
 * break a rule. Sample builds a new bundle on each call, so a test can alter its copy and still
 * compare with the original.
 */
#include "platform/formats/bundle_archive.h"

#include <gtest/gtest.h>

namespace Jorvane {
namespace {

// As much of a picture as the archive looks at: the header of a PNG of 16 by 8 pixels.
const std::string kPng("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x08", 24);

BundleContents Sample() {
  return {.pages = {{16, 8, kPng}},
          .sprites = {{"Gem", 0, 2, 1, 12, 6, 2.75f, {1, 2, 3, 4}}},
          .clips = {{"Click", std::string("RIFF\0\1\2", 7)}},
          .descriptions = {{"Playlist", R"({"template": "Playlist"})"}}};
}

TEST(BundleArchive, ReadsBackWhatWasWritten) {
  EXPECT_EQ(ReadBundleArchive(WriteBundleArchive(Sample())), Sample());
  EXPECT_EQ(ReadBundleArchive(WriteBundleArchive({})), BundleContents{});
}

// Every truncation must throw. A flipped byte may pass unnoticed only if the contents still read
// back equal.
TEST(BundleArchive, DamageIsRefusedOrHarmless) {
  const std::string whole = WriteBundleArchive(Sample());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_THROW(ReadBundleArchive(whole.substr(0, i)), BundleError) << "cut at " << i;
    std::string flipped = whole;
    flipped[i] ^= 0x55;
    try {
      EXPECT_EQ(ReadBundleArchive(flipped), Sample()) << "flipped at " << i;
    } catch (const BundleError&) {
    }
  }
}

TEST(BundleArchive, RefusesContentsThatCannotBeShown) {
  // A width of 15 from x = 2 ends at 17, beyond the 16 pixels of the page. Byte 17 of a PNG is the
  // second of the four width bytes, so a 1 there gives 65536 + 16 pixels.
  const std::function<void(BundleContents&)> faults[] = {
      [](auto& c) { c.sprites[0].page = 1; },
      [](auto& c) { c.sprites[0].x = -1; },
      [](auto& c) { c.sprites[0].width = 15; },
      [](auto& c) { c.sprites[0].pixelsPerPoint = 0; },
      [](auto& c) { c.sprites[0].border.top = 3; },
      [](auto& c) { c.pages[0].png[17] = 1; },  // Wider than any texture.
      [](auto& c) { c.pages[0].png = "no picture"; },
      [](auto& c) { c.descriptions["Playlist"] = "{"; }};
  for (const auto& fault : faults) {
    BundleContents contents = Sample();
    fault(contents);
    EXPECT_THROW(ReadBundleArchive(WriteBundleArchive(contents)), BundleError) << &fault - faults;
  }
}

}  // namespace
}  // namespace Jorvane
