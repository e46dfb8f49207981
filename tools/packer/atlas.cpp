/*
 * Packs sprites into pages row by row, each row being a shelf. Sorting comes first and the rest
 * leans on it: sprites of one group end up next to each other, and within a group they run from
 * tall to short. Only the newest page is offered a sprite, and a new page is started when that one
 * is full or belongs to another group. Pages are painted and encoded once everything has its
 * place.
 */
#include "packer/atlas.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Jorvane::packer {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 4096;
// Each sprite's outermost pixels are repeated this far, so that filtering never reads a neighbour.
constexpr int kGutter = 2;

struct Placement {
  const DrawnSprite* drawn;
  int x, y;  // Of the gutter's corner.
};

// A page that is filled shelf by shelf, and is no larger than what it holds.
struct Page {
  explicit Page(std::string pageGroup) : group(std::move(pageGroup)) {}

  // With the gutter, a sprite 1000 wide takes a cell of 1004, so two fill a shelf up to 2008 and a
  // third opens a new shelf at the page's present height. When it returns false the page is
  // unchanged.
  bool TryPlace(const DrawnSprite& drawn) {
    const int cellWidth = drawn.bitmap.width + 2 * kGutter;
    const int cellHeight = drawn.bitmap.height + 2 * kGutter;
    const bool fitsShelf = shelfEnd + cellWidth <= kPageWidth;
    const int x = fitsShelf ? shelfEnd : 0;
    const int y = fitsShelf ? shelfTop : height;
    if (x + cellWidth > kPageWidth || y + cellHeight > kPageHeight) return false;

    placements.push_back({&drawn, x, y});
    shelfTop = y;
    shelfEnd = x + cellWidth;
    width = std::max(width, shelfEnd);
    height = std::max(height, y + cellHeight);
    return true;
  }

  std::string group;
  std::vector<Placement> placements;
  int width = 0, height = 0;
  int shelfTop = 0, shelfEnd = 0;
};

void Paint(const Placement& placement, Bitmap& page) {
  const Bitmap& sprite = placement.drawn->bitmap;
  for (int y = 0; y < sprite.height + 2 * kGutter; ++y) {
    for (int x = 0; x < sprite.width + 2 * kGutter; ++x) {
      page.At(placement.x + x, placement.y + y) =
          sprite.At(std::clamp(x - kGutter, 0, sprite.width - 1),
                    std::clamp(y - kGutter, 0, sprite.height - 1));
    }
  }
}

}  // namespace

void PackAtlas(std::vector<const DrawnSprite*> sprites, BundleContents& contents) {
  // The height is negated to put the tallest first, so no later sprite on a shelf is taller than
  // the one that opened it. Names settle ties.
  std::ranges::sort(sprites, {}, [](const DrawnSprite* drawn) {
    return std::tuple(drawn->pageGroup, -drawn->bitmap.height, drawn->sprite.name);
  });
  std::vector<Page> pages;
  for (const DrawnSprite* drawn : sprites) {
    const bool sameGroup = !pages.empty() && pages.back().group == drawn->pageGroup;
    if (sameGroup && pages.back().TryPlace(*drawn)) continue;
    // An empty page refuses only a sprite wider than 2044 or higher than 4092 pixels, so trying
    // another page would not help.
    if (!pages.emplace_back(drawn->pageGroup).TryPlace(*drawn)) {
      throw std::runtime_error(drawn->sprite.name + " is larger than a page: set data-max-scale");
    }
  }

  for (const Page& page : pages) {
    Bitmap bitmap(page.width, page.height);
    for (const Placement& placement : page.placements) {
      Paint(placement, bitmap);
      BundleSprite& sprite = contents.sprites.emplace_back(placement.drawn->sprite);
      // The page itself is added after its sprites, so the present count is the index it will get.
      sprite.page = static_cast<int>(contents.pages.size());
      sprite.x = placement.x + kGutter;
      sprite.y = placement.y + kGutter;
      sprite.opaque = std::ranges::all_of(placement.drawn->bitmap.pixels,
                                          [](Pixel pixel) { return pixel.a == 255; });
    }
    contents.pages.push_back({page.width, page.height, EncodePng(bitmap)});
  }
}

}  // namespace Jorvane::packer
