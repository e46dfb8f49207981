#include "platform/widgets/text/glyphs.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/host.h"

namespace Jorvane::Glyphs {
namespace {

constexpr int kPageSize = 1024;
// A page is given rows as its shelves need them, this many at a time: a screen's few sizes of
// letters fill a small part of one.
constexpr int kRowsAtATime = 64;
// A clear texel all round lets a glyph be drawn between pixels.
constexpr int kMargin = 1;
// Once this many pages are full they are all dropped, and what is still on screen is drawn anew.
constexpr int kMostPages = 3;

template <typename Value, typename Compute>
Value Cached(std::unordered_map<std::uint64_t, Value>& cache, FontWeight weight, std::uint64_t a,
             std::uint64_t b, Compute compute) {
  const std::uint64_t key = static_cast<std::uint64_t>(weight) << 48 | a << 24 | b;
  if (const auto found = cache.find(key); found != cache.end()) return found->second;
  Value value = compute();
  return cache[key] = std::move(value);
}

// Fills its pages shelf by shelf.
class Atlas {
 public:
  Picture Get(FontWeight weight, char32_t character, int pixelSize) {
    return Cached(pictures_, weight, character, pixelSize,
                  [&] { return Add(CurrentHost().fonts.Rasterize(weight, character, pixelSize)); });
  }

 private:
  Picture Add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    if (bitmap.coverage.empty() || std::max(width, height) > kPageSize) return {};
    MakeRoom(width, height);
    // With the row under the cell, which a glyph drawn between pixels blends in at its edge.
    GiveRows(y_ + height + 1);
    for (int row = 0; row < bitmap.height; ++row) {
      for (int column = 0; column < bitmap.width; ++column) {
        const int texel = (y_ + kMargin + row) * kPageSize + x_ + kMargin + column;
        page_->pixels[4 * texel + 3] = bitmap.coverage[row * bitmap.width + column];
      }
    }
    ++page_->version;

    const auto rect = [&](float x, float y) { return RectF{x, y, 1.f * width, 1.f * height}; };
    Picture picture{page_, rect(x_, y_),
                    rect(bitmap.left - kMargin, bitmap.top + kMargin - height)};
    x_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return picture;
  }

  void MakeRoom(int width, int height) {
    if (x_ + width > kPageSize) {
      y_ += shelfHeight_;
      x_ = shelfHeight_ = 0;
    }
    if (!page_ || y_ + height > kPageSize) StartPage();
  }

  void StartPage() {
    if (pageCount_++ % kMostPages == 0) pictures_.clear();
    page_ = std::make_shared<Texture>(Texture{.width = kPageSize, .height = kPageSize});
    x_ = y_ = shelfHeight_ = 0;
  }

  // Clear white rows, down to `rows` at least.
  void GiveRows(int rows) {
    constexpr std::size_t kRow = std::size_t{4} * kPageSize;
    const std::size_t given = page_->pixels.size();
    if (given >= kRow * rows) return;
    const int wanted = std::min(kPageSize, (rows + kRowsAtATime - 1) / kRowsAtATime * kRowsAtATime);
    page_->pixels.resize(kRow * wanted, 255);
    for (std::size_t alpha = given + 3; alpha < page_->pixels.size(); alpha += 4) {
      page_->pixels[alpha] = 0;
    }
  }

  std::unordered_map<std::uint64_t, Picture> pictures_;
  std::shared_ptr<Texture> page_;
  int pageCount_ = 0;
  int x_ = 0;
  int y_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace

float Advance(FontWeight weight, char32_t character) {
  static std::unordered_map<std::uint64_t, float> cache;
  return Cached(cache, weight, character, 0,
                [&] { return CurrentHost().fonts.Advance(weight, character); });
}

float Kerning(FontWeight weight, char32_t left, char32_t right) {
  static std::unordered_map<std::uint64_t, float> cache;
  return Cached(cache, weight, left, right,
                [&] { return CurrentHost().fonts.Kerning(weight, left, right); });
}

Picture Get(FontWeight weight, char32_t character, int pixelSize) {
  static Atlas atlas;
  return atlas.Get(weight, character, pixelSize);
}

}  // namespace Jorvane::Glyphs
