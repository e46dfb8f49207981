/*
 * Breaks parsed rich text into lines and works out each character's place, without drawing. `Of`
 * measures all characters first, then alternates between finding a line's end and adding that
 * line, so the total size grows line by line. `Fitted` repeats this at smaller scales until the
 * result fits or the smallest scale is reached. Glyphs share their indices with the text's
 * characters, and y falls from zero as lines are added.
 */
#include "platform/widgets/text/text_layout.h"

#include <algorithm>

#include "platform/widgets/text/glyphs.h"

namespace Jorvane {
namespace {

// Fractions of the font size. They leave capitals in the middle of their line.
constexpr float kAscent = 0.99f;
constexpr float kDescent = 0.26f;
constexpr float kSubscriptSize = 0.6f;
constexpr float kSubscriptDrop = 0.12f;
// Absorbs the rounding of a size that was measured, and then handed back by a layout group.
constexpr float kSlack = 0.05f;

bool IsBlank(char32_t c) {
  return c <= U' ';
}

// A tab is as wide as four spaces and takes no tracking; other control characters have no width.
TextLayout::Glyph Measure(const RichText& text, int index, const TextStyle& style, float scale) {
  const char32_t c = text.characters[index];
  const CharacterFormat& format = text.formats[index];
  const FontWeight weight = format.bold ? std::max(style.weight, FontWeight::Bold) : style.weight;
  const float fullSize = format.size * scale;
  const float size = format.subscript ? fullSize * kSubscriptSize : fullSize;

  float advance = 0;
  if (c == U'\t') advance = 4 * Glyphs::Advance(weight, U' ');
  if (c >= U' ') advance = Glyphs::Advance(weight, c) + style.tracking;
  // The string's terminator is a blank too.
  const char32_t next = text.characters[index + 1];
  if (!IsBlank(c) && !IsBlank(next)) advance += Glyphs::Kerning(weight, c, next);
  return {weight, size, 0, advance * size, format.subscript ? -fullSize * kSubscriptDrop : 0};
}

// Where the line that starts at `first` ends.
int FindLineEnd(TextLayout& layout, const std::u32string& characters, int first, float maxWidth) {
  const int count = static_cast<int>(characters.size());
  int afterLastGap = first;
  float x = 0;
  for (int i = first; i < count; ++i) {
    const char32_t c = characters[i];
    if (c == U'\n') return i + 1;
    x += layout.glyphs[i].advance;
    // Blanks may hang past the edge; only a visible character breaks the line. If four equal
    // characters fit, "ab cd" overflows at "d" and the next line starts at index 3. `i > first`
    // leaves at least one character on each line, without which the loop in `Of` would not end.
    if (!IsBlank(c) && x > maxWidth + kSlack && i > first) {
      if (afterLastGap > first) return afterLastGap;
      layout.splitsAWord = true;
      return i;
    }
    // A hyphen allows a break after it only when it follows a visible character, so "-5" stays
    // whole.
    const bool joinsWords = c == U'-' && i > first && !IsBlank(characters[i - 1]);
    if (IsBlank(c) || joinsWords) afterLastGap = i + 1;
  }
  return count;
}

void AddLine(TextLayout& layout, const std::u32string& characters, int first, int end,
             float emptySize) {
  float x = 0;
  float width = 0;
  float size = first == end ? emptySize : 0;
  for (int i = first; i < end; ++i) {
    TextLayout::Glyph& glyph = layout.glyphs[i];
    glyph.x = x;
    x += glyph.advance;
    size = std::max(size, glyph.size);
    if (!IsBlank(characters[i])) width = x;
  }
  // At size 20 the first line has its baseline at -19.8 and its bottom at -25, which is the next
  // line's top.
  const float top = -layout.size.y;
  const float baseline = top - size * kAscent;
  const float bottom = baseline - size * kDescent;
  layout.lines.push_back({first, end, width, top, baseline, bottom});
  layout.size = {std::max(layout.size.x, width), -bottom};
}

}  // namespace

TextLayout TextLayout::Of(const RichText& text, const TextStyle& style, float maxWidth,
                          float scale) {
  const std::u32string& characters = text.characters;
  const int count = static_cast<int>(characters.size());
  TextLayout layout;
  layout.scale = scale;
  layout.glyphs.reserve(count);
  for (int i = 0; i < count; ++i) layout.glyphs.push_back(Measure(text, i, style, scale));

  for (int first = 0; first < count;) {
    const int end = FindLineEnd(layout, characters, first, style.wraps ? maxWidth : INFINITY);
    AddLine(layout, characters, first, end, 0);
    first = end;
  }
  if (count == 0 || characters.back() == U'\n') {
    AddLine(layout, characters, count, count, style.size * scale);
  }
  return layout;
}

TextLayout TextLayout::Fitted(const RichText& text, const TextStyle& style, Vec2 room) {
  constexpr float kShrinkStep = 0.04f;
  // A minimum of 12 for a size of 20 gives 0.6. The scales then run 1, 0.96, 0.92 and so on while
  // above 0.6, and 0.6 itself is used whether it fits or not.
  const float smallest = style.minSize > 0 ? std::min(style.minSize / style.size, 1.f) : 1;
  for (float scale = 1; scale > smallest; scale -= kShrinkStep) {
    TextLayout layout = Of(text, style, room.x, scale);
    if (layout.Fits(room) && !layout.splitsAWord) return layout;
  }
  return Of(text, style, room.x, smallest);
}

bool TextLayout::Fits(Vec2 room) const {
  return size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

}  // namespace Jorvane
