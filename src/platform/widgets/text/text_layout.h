#pragma once

#include <vector>

#include "platform/widgets/label.h"
#include "platform/widgets/text/rich_text.h"

namespace Jorvane {

// A text broken into lines. Each line starts at x = 0, and the first one's top is y = 0.
struct TextLayout {
  struct Glyph {
    FontWeight weight;
    float size;
    float x;
    float advance;
    // Above the baseline.
    float rise;
  };

  struct Line {
    // The characters `first` up to `end`, with the blanks or the line feed that end the line.
    int first;
    int end;
    // Without those blanks.
    float width;
    float top;
    float baseline;
    float bottom;
  };

  // At `scale` times its size, no wider than `maxWidth` if the style wraps.
  static TextLayout Of(const RichText& text, const TextStyle& style, float maxWidth,
                       float scale = 1);
  // At the largest size that the style allows and that fits `room`, or else at the smallest.
  static TextLayout Fitted(const RichText& text, const TextStyle& style, Vec2 room);

  bool Fits(Vec2 room) const;

  // One for each character.
  std::vector<Glyph> glyphs;
  // Never empty.
  std::vector<Line> lines;
  Vec2 size;
  // Of the style's size.
  float scale = 1;
  bool splitsAWord = false;
};

}  // namespace Jorvane
