/*
 * Draws a sprite either as a single quad or as a grid of three by three cells. The grid serves two
 * ends: for a turned sprite its outer cells are a thin fading rim, and for a sliced one they are
 * the borders, which keep their proportions while the middle stretches. Both callers describe the
 * grid by four lines along each axis, and PaintGrid crosses them into sixteen points.
 */
#include "platform/widgets/sprite_mesh.h"

#include <algorithm>
#include <array>

namespace Jorvane {
namespace {

// A line of a grid of three by three cells: where it is, which fraction of the sprite it shows, and
// how opaque it is.
struct GridLine {
  float position = 0;
  float fraction = 0;
  float alpha = 1;
};
using GridLines = std::array<GridLine, 4>;

// Fractions count upwards and texels downwards, hence the flip: a quarter of the way up a region
// 40 texels high is 30 below its top.
Vec2 TexelAt(const Sprite& sprite, Vec2 fraction) {
  return sprite.region.Min() + sprite.region.Size() * Vec2{fraction.x, 1 - fraction.y};
}

void PaintGrid(Painter& painter, const Sprite& sprite, const GridLines& columns,
               const GridLines& rows, Color color) {
  static constexpr auto kIndices = [] {
    std::array<int, 54> indices{};
    auto* next = indices.begin();
    // A cell is named by its first point in rows of four, so 3 and 7, the ends of rows, start
    // none. Cell 5 gives the triangles 5, 6, 10 and 5, 10, 9.
    for (int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
      for (int corner : {0, 1, 5, 0, 5, 4}) *next++ = cell + corner;
    }
    return indices;
  }();

  const Vec2 texel{1.f / sprite.texture->width, 1.f / sprite.texture->height};
  std::array<Painter::Point, 16> points;
  auto* next = points.begin();
  for (const GridLine& row : rows) {
    for (const GridLine& column : columns) {
      *next++ = {{column.position, row.position},
                 color.WithAlpha(color.a * column.alpha * row.alpha),
                 TexelAt(sprite, {column.fraction, row.fraction}) * texel};
    }
  }
  painter.Triangles(sprite.texture, points, kIndices);
}

// Both edges fade out over one pixel. That holds at any size, which a margin of texels would not.
GridLines FeatheredLines(RectF rect, RectF part, Axis axis, float pixelsPerUnit) {
  // Capped at half the size, so that the inner lines of a tiny sprite meet instead of crossing. At
  // 2 pixels a unit the reach is 0.25: a span of 0 to 100 fades from -0.25 to 0.25 and from 99.75
  // to 100.25.
  const float reach = std::min(0.5f / pixelsPerUnit, rect.Size()[axis] / 2);
  const float fractionReach = reach / rect.Size()[axis] * part.Size()[axis];
  return {{{rect.Min()[axis] - reach, part.Min()[axis], 0},
           {rect.Min()[axis] + reach, part.Min()[axis] + fractionReach},
           {rect.Max()[axis] - reach, part.Max()[axis] - fractionReach},
           {rect.Max()[axis] + reach, part.Max()[axis], 0}}};
}

}  // namespace

void PaintSprite(Painter& painter, RectF rect, const Sprite& sprite, Color color, RectF part) {
  if (rect.IsEmpty() || !painter.CanShow(rect)) return;
  // The axes are measured separately, as they may be scaled differently.
  if (!painter.IsUpright()) {
    const Affine& toWorld = painter.ToWorld();
    return PaintGrid(painter, sprite,
                     FeatheredLines(rect, part, Axis::Horizontal, toWorld.xAxis.Length()),
                     FeatheredLines(rect, part, Axis::Vertical, toWorld.yAxis.Length()), color);
  }
  // Because of the flip, the part's top left corner has the smallest texel coordinates.
  const RectF texels = RectF::Between(TexelAt(sprite, {part.x, part.Max().y}),
                                      TexelAt(sprite, {part.Max().x, part.y}));
  painter.Quad(sprite.texture, rect, texels, color, sprite.opaque);
}

void PaintSlicedSprite(Painter& painter, RectF rect, const Sprite& sprite, Color color) {
  const Padding& border = sprite.border;
  if (border == Padding{}) return PaintSprite(painter, rect, sprite, color);
  if (rect.IsEmpty()) return;

  const Vec2 total = border.Total();
  // 1 while the borders fit. Borders of 40 in total across a width of 30 give 0.75, and both axes
  // take the smaller factor, so corners are not distorted. The fractions below stay as they are: a
  // narrowed border still shows its whole strip of the sprite.
  const float shrink = std::min(rect.width / std::max(total.x, rect.width),
                                rect.height / std::max(total.y, rect.height));
  const auto lines = [&](Axis axis, float low, float high) {
    return GridLines{{{rect.Min()[axis], 0},
                      {rect.Min()[axis] + low * shrink, low / sprite.nativeSize[axis]},
                      {rect.Max()[axis] - high * shrink, 1 - high / sprite.nativeSize[axis]},
                      {rect.Max()[axis], 1}}};
  };
  PaintGrid(painter, sprite, lines(Axis::Horizontal, border.left, border.right),
            lines(Axis::Vertical, border.bottom, border.top), color);
}

}  // namespace Jorvane
