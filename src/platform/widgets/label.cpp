/*
 * Parses markup into rich text and answers measuring, painting, link and caret questions from
 * layouts of it. A change of text or style parses again, which replaces the cache and with it
 * every stored width and layout. The shown layout is made when first needed and again when the
 * room inside the margins changes. Its glyphs are placed relative to their line's origin, so
 * painting, links and carets all go through LineOrigin to agree on where a character is.
 */
#include "platform/widgets/label.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/formats/strings.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/text/glyphs.h"
#include "platform/widgets/text/text_layout.h"
#include "platform/widgets/text/utf8.h"

namespace Jorvane {

// Const methods such as Paint and Measure fill this in, which they may because a label's constness
// does not reach through its pointer.
struct Label::Cache {
  RichText text;
  std::optional<float> naturalWidth;
  // The width that was last asked about, and the height that the text needs at it.
  std::optional<Vec2> wrappedSize;
  std::optional<TextLayout> shown;
  Vec2 shownRoom;
  // Empty after each parse, so the first paint of a new text does not count as zooming.
  std::optional<float> lastPixelsPerUnit;
};

namespace {

// Draws the glyphs of one label so that their texels meet the screen's pixels.
class Pen {
 public:
  // While a text is growing or shrinking, its glyphs come in a few sizes and are stretched.
  Pen(Painter& painter, bool zooming)
      : painter_(painter),
        toLocal_(painter.ToWorld().Inverse()),
        pixelsPerUnit_(painter.PixelsPerUnit()),
        sharp_(!zooming && painter.ToWorld().xAxis.y == 0) {}

  void DrawGlyph(char32_t character, const TextLayout::Glyph& glyph, Vec2 at, Color color) const {
    constexpr float kLargestPixelSize = 512;
    const float wanted = std::clamp(glyph.size * pixelsPerUnit_, 1.f, kLargestPixelSize);
    // When not sharp, the size goes up to a power of two: every wanted size above 16 and up to 32
    // shares the pictures made for 32.
    const float pixelSize = std::round(sharp_ ? wanted : std::exp2(std::ceil(std::log2(wanted))));
    const auto picture = Glyphs::Get(glyph.weight, character, static_cast<int>(pixelSize));
    if (!picture.texture) return;

    // At the size limit the picture may have fewer texels than the glyph covers pixels, so it is
    // stretched, as while zooming.
    const bool oneToOne = sharp_ && wanted < kLargestPixelSize;
    const float unitsPerTexel = oneToOne ? 1 / pixelsPerUnit_ : glyph.size / pixelSize;
    const Vec2 pen = oneToOne ? Snap(at, pixelSize) : at;
    const auto box = RectF::Between(pen + picture.box.Min() * unitsPerTexel,
                                    pen + picture.box.Max() * unitsPerTexel);
    painter_.Quad(picture.texture, box, picture.texels, color);
  }

  void DrawUnderline(const TextLayout::Glyph& glyph, Vec2 at, Color color) const {
    // At least one pixel thick, or the line could vanish at a small scale.
    const float thickness = std::max(glyph.size / 14, 1 / pixelsPerUnit_);
    painter_.Quad(nullptr, {at.x, at.y - glyph.size / 8 - thickness, glyph.advance, thickness}, {},
                  color);
  }

 private:
  // Small letters are not snapped sideways: uneven gaps would show more than the blur does.
  Vec2 Snap(Vec2 point, float pixelSize) const {
    constexpr float kSmallPixelSize = 24;
    const Vec2 world = painter_.ToWorld()(point);
    return toLocal_(
        {pixelSize < kSmallPixelSize ? world.x : std::round(world.x), std::round(world.y)});
  }

  Painter& painter_;
  Affine toLocal_;
  float pixelsPerUnit_;
  bool sharp_;
};

}  // namespace

std::string Label::Escape(std::string_view text) {
  return ReplaceAll(text, "<", "<lt>");
}

Label::Label(TextStyle style, std::string text) : style_(style), text_(std::move(text)) {
  Parse();
}

Label::~Label() = default;

// Reads both the text and the style's size, so the setters store the new value before they call
// it.
void Label::Parse() {
  cache_ = std::make_unique<Cache>(Cache{.text = RichText::Parse(text_, style_.size)});
}

void Label::SetText(std::string markup) {
  if (text_ == markup) return;
  text_ = std::move(markup);
  Parse();
  Object().RequestLayout();
}

std::string Label::ShownText() const {
  return EncodeUtf8(cache_->text.characters);
}

void Label::SetStyle(const TextStyle& style) {
  if (style_ == style) return;
  style_ = style;
  Parse();
  Object().RequestLayout();
}

void Label::SetMargins(Padding margins) {
  TextStyle style = style_;
  style.margins = margins;
  SetStyle(style);
}

RectF Label::Room() const {
  return Rect().LocalRect().Inset(style_.margins);
}

// The reference points into the cache: it holds until the next parse, or until a call finds that
// the room has changed.
const TextLayout& Label::ShownLayout() const {
  const Vec2 room = Room().Size();
  if (!cache_->shown || cache_->shownRoom != room) {
    cache_->shown = TextLayout::Fitted(cache_->text, style_, room);
    cache_->shownRoom = room;
  }
  return *cache_->shown;
}

Vec2 Label::LineOrigin(float lineWidth) const {
  const RectF room = Room();
  const Vec2 size{lineWidth, ShownLayout().size.y};
  return room.Min() + (room.Size() - size) * style_.alignment + Vec2{0, size.y};
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
  const TextLayout& layout = ShownLayout();
  for (const auto& line : layout.lines) {
    // Worked out for each line, as lines of different widths start at different places unless they
    // are aligned left.
    const Vec2 point = Rect().ToLocal(worldPoint) - LineOrigin(line.width);
    for (int i = line.first; i < line.end; ++i) {
      const auto link = cache_->text.formats[i].link;
      const RectF box{layout.glyphs[i].x, line.bottom, layout.glyphs[i].advance,
                      line.top - line.bottom};
      if (link && box.Contains(point)) return cache_->text.links[*link];
    }
  }
  return std::nullopt;
}

bool Label::Overflows() const {
  return !text_.empty() && !ShownLayout().Fits(Room().Size());
}

float Label::FittedSize(const TextStyle& style) const {
  const Vec2 room = Rect().LocalRect().Inset(style.margins).Size();
  // A relative size in the markup is relative to the style's.
  const RichText text =
      style.size == style_.size ? cache_->text : RichText::Parse(text_, style.size);
  // The shrinking comes back as a scale: a style of size 20 with a scale of 0.8 gives 16.
  return style.size * TextLayout::Fitted(text, style, room).scale;
}

RectF Label::CaretBox(int caret) const {
  const TextLayout& layout = ShownLayout();
  // Needs at least one line in the layout. The last line is left out of the search and so serves
  // as the answer when no earlier one matches. A caret equal to a line's end belongs to the line
  // after it.
  const auto line = std::find_if(layout.lines.begin(), layout.lines.end() - 1,
                                 [&](const auto& candidate) { return caret < candidate.end; });
  // The caret stands at the right edge of the character before it, or at 0 where a line starts.
  // The clamp keeps a caret beyond the text at the end of the last line.
  const int before = std::min(caret, line->end) - 1;
  const float x =
      before < line->first ? 0 : layout.glyphs[before].x + layout.glyphs[before].advance;
  const Vec2 origin = LineOrigin(line->width);
  return RectF::Between(origin + Vec2{x, line->bottom}, origin + Vec2{x, line->top});
}

int Label::CaretAt(Vec2 worldPoint) const {
  const TextLayout& layout = ShownLayout();
  const Vec2 point = Rect().ToLocal(worldPoint);
  const auto lastLine = layout.lines.end() - 1;
  // Picks the first line whose bottom is not above the point, so a point over the text gets the
  // first line and one under it the last. The origin's height is the same for every line, hence
  // the width of 0.
  const auto line = std::find_if(layout.lines.begin(), lastLine, [&](const auto& candidate) {
    return point.y >= LineOrigin(0).y + candidate.bottom;
  });
  const float x = point.x - LineOrigin(line->width).x;
  // A caret at the end of an earlier line would be shown on the next one by CaretBox, so there it
  // stops one character short.
  const int last = line == lastLine ? line->end : line->end - 1;
  // Steps past each character whose middle lies left of the point, so the caret lands on the
  // nearer side of the one touched.
  int caret = line->first;
  while (caret < last && x > layout.glyphs[caret].x + layout.glyphs[caret].advance / 2) ++caret;
  return caret;
}

void Label::Paint(Painter& painter) const {
  const float pixelsPerUnit = painter.PixelsPerUnit();
  if (text_.empty() || pixelsPerUnit <= 0) return;
  const bool zooming = cache_->lastPixelsPerUnit.value_or(pixelsPerUnit) != pixelsPerUnit;
  cache_->lastPixelsPerUnit = pixelsPerUnit;
  // One more frame after the zoom has ended draws the text sharp again.
  if (zooming) Screen::RequestRedraw();

  // A long text in a scrolling list is mostly out of view.
  const RectF visible = painter.Clip().value_or(RectF::Between({}, Screen::Size()));
  // Comes before the layout is asked for, so painting does not lay out a text that is out of view.
  if (painter.ToWorld().Bounds(Rect().LocalRect()).Intersection(visible).IsEmpty()) return;

  const Pen pen(painter, zooming);
  const TextLayout& layout = ShownLayout();
  for (const auto& line : layout.lines) {
    const Vec2 origin = LineOrigin(line.width);
    const auto box =
        RectF::Between(origin + Vec2{0, line.bottom}, origin + Vec2{line.width, line.top});
    if (painter.ToWorld().Bounds(box).Intersection(visible).IsEmpty()) continue;

    for (int i = line.first; i < line.end; ++i) {
      const TextLayout::Glyph& glyph = layout.glyphs[i];
      const CharacterFormat& format = cache_->text.formats[i];
      const char32_t character = cache_->text.characters[i];
      // A colour from the markup replaces the label's own colour and tint, but still fades with
      // the label's alpha.
      const Color color =
          format.color ? *format.color * kWhite.WithAlpha(ShownColor().a) : ShownColor();
      const Vec2 at = origin + Vec2{glyph.x, line.baseline + glyph.rise};
      // Spaces and control characters draw no glyph, yet a space between underlined words still
      // gets its piece of the line.
      if (character > U' ') pen.DrawGlyph(character, glyph, at, color);
      if (format.underlined && glyph.x < line.width) pen.DrawUnderline(glyph, at, color);
    }
  }
}

SizeWishes Label::Measure(Axis axis) const {
  if (text_.empty()) return {};
  Cache& cache = *cache_;
  const bool shrinks = style_.minSize > 0;
  const float margins = style_.margins.Total()[axis];
  if (axis == Axis::Horizontal) {
    if (!cache.naturalWidth)
      cache.naturalWidth = TextLayout::Of(cache.text, style_, INFINITY).size.x;
    const float width = *cache.naturalWidth + margins;
    // A text that wraps or shrinks can do with any width, so it insists on none, but it still
    // prefers to fit on one line.
    return {style_.wraps || shrinks ? 0 : width, width};
  }
  // Uses the width that the rectangle has now, so the height is right only once the horizontal
  // axis has been settled.
  const float width = Room().width;
  if (!cache.wrappedSize || cache.wrappedSize->x != width) {
    cache.wrappedSize = {width, TextLayout::Of(cache.text, style_, width).size.y};
  }
  const float height = cache.wrappedSize->y + margins;
  return {style_.wraps && shrinks ? 0 : height, height};
}

}  // namespace Jorvane
