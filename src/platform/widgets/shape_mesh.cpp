/*
 * Turns a rounded, stroked or blurred rectangle into triangles by way of contours, closed rings of
 * points that run from outside the edge inwards. PaintShape snaps the rectangle to pixels where it
 * can, ContoursOf chooses the insets and opacities, and ShapeMesh places the points and joins
 * them. A filled shape gets a fan for its inside and bands between contours for its soft edge; a
 * stroked one gets the bands alone. Each paint call hands over its points and clears them, since
 * the indices count from an empty buffer.
 */
#include "platform/widgets/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Jorvane {
namespace {

constexpr int kBlurSteps = 8;
constexpr int kMostCornerSegments = 32;

// One line around the shape, at `inset` from its edge. Opacity is blended between neighbours.
struct Contour {
  // Negative outside the edge, positive inside it.
  float inset;
  float alpha;
};

// Square shapes keep their edges, so that neighbours meet. Round ones keep their size, so that
// circles stay circles.
RectF SnapToPixels(const Affine& toWorld, RectF rect, bool keepsSize) {
  // Rounds in world space and maps the result back. A span from 10.4 to 20.8 becomes 10 to 21 by
  // its edges, but 11 to 21 when it keeps its size: 10.4 wide rounds to 10, and 15.6 - 5 rounds to
  // 11.
  const RectF world = toWorld.Bounds(rect);
  const auto round = [](Vec2 v) { return Vec2{std::round(v.x), std::round(v.y)}; };
  Vec2 size = keepsSize ? round(world.Size()) : round(world.Max()) - round(world.Min());
  // Keeps a thin line at least one pixel thick, where rounding could make it vanish.
  size = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
  const Vec2 min = round(keepsSize ? world.Center() - size / 2 : world.Min());
  return toWorld.Inverse().Bounds(RectF::Between(min, min + size));
}

// From the outside in.
std::vector<Contour> ContoursOf(const Shape& shape, float pixel) {
  std::vector<Contour> contours;
  const auto fade = [&](float edge, float fromAlpha, float toAlpha) {
    // Half a pixel to each side at least, so even an edge without blur fades over one whole pixel.
    const float reach = std::max(shape.blur, pixel / 2);
    const int steps = shape.blur > pixel ? kBlurSteps : 1;
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      const float inset = edge + Lerp(-reach, reach, t);
      // Contours must not turn back outwards, or bands would overlap. With a pixel of 1, a blur of
      // 4 and a stroke of 2, the outer fade ends at inset 4 and the inner one starts at -2, so its
      // contours from -2 to 3 are left out.
      if (!contours.empty() && inset < contours.back().inset) continue;
      contours.push_back({inset, Lerp(fromAlpha, toAlpha, t * t * (3 - 2 * t))});
    }
  };
  fade(0, 0, 1);
  // The stroke is rounded to whole pixels, and to one at least: 1.3 units at 0.5 units a pixel is
  // 2.6 pixels, drawn as 3, or 1.5 units.
  if (shape.stroke > 0) fade(std::max(std::round(shape.stroke / pixel), 1.f) * pixel, 1, 0);
  return contours;
}

// Holds a reference to the shape, which has to outlive it.
class ShapeMesh {
 public:
  ShapeMesh(RectF rect, const Shape& shape, Color color, float pixel)
      : rect_(rect),
        shape_(shape),
        color_(color),
        deepest_(std::min(rect.width, rect.height) / 2),
        radius_(std::min(std::max(shape.radius, shape.blur), deepest_)) {
    // Enough segments to stay within a tenth of a pixel of the true arc.
    const float segments = 1.8f * std::sqrt((radius_ + shape.blur) / pixel);
    // A radius of 16 pixels without blur gives 1.8 * 4 = 7.2, so 8 segments, 9 points a corner and
    // 36 points a contour.
    const int count = std::clamp(static_cast<int>(std::ceil(segments)), 1, kMostCornerSegments);
    for (int i = 0; i <= count; ++i) {
      const float angle = Radians(90.f * i / count);
      arc_.push_back({std::cos(angle), std::sin(angle)});
    }
  }

  void PaintInside(Painter& painter, Contour contour) {
    AddContour(contour);
    // A fan around the first point, which works because the contour is convex.
    for (int i = 2; i < ContourLength(); ++i) indices_.insert(indices_.end(), {0, i - 1, i});
    Flush(painter);
  }

  void PaintBands(Painter& painter, const std::vector<Contour>& contours) {
    const int length = ContourLength();
    for (const Contour& contour : contours) {
      const int inner = static_cast<int>(points_.size());
      // Negative for the first contour, which has no neighbour to be joined to yet. Later ones
      // pair point by point with the one before, as every contour has the same number of points.
      const int outer = inner - length;
      AddContour(contour);
      for (int i = 0; outer >= 0 && i < length; ++i) {
        const int next = (i + 1) % length;
        indices_.insert(indices_.end(), {outer + i, outer + next, inner + i, inner + i,
                                         outer + next, inner + next});
      }
    }
    Flush(painter);
  }

 private:
  int ContourLength() const { return 4 * static_cast<int>(arc_.size()); }

  // Anticlockwise, from the top right corner.
  void AddContour(Contour contour) {
    // Past the middle the contour would turn inside out, so it stops at half the shorter side.
    const float inset = std::min(contour.inset, deepest_);
    const Vec2 half = rect_.Size() / 2 - Vec2{inset, inset};
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      const bool square = shape_.squareBottom && corner.y < 0;
      // The radius shrinks with the inset to keep the contours parallel: a radius of 8 is 5 at
      // inset 3 and 8.5 at inset -0.5. At 0 the corner's points coincide, but their count stays
      // the same.
      const float radius = std::max((square ? 0 : radius_) - inset, 0.f);
      const Vec2 center = rect_.Center() + corner * (half - Vec2{radius, radius});
      for (const Vec2 turn : arc_) {
        // Mirroring the quarter arc into the top left or bottom right corner reverses its
        // direction. Swapping the coordinates there keeps the whole ring anticlockwise.
        const Vec2 direction = corner * (corner.x == corner.y ? turn : Vec2{turn.y, turn.x});
        const Vec2 position = center + direction * radius;
        points_.push_back({position, ColorAt(position) * Color{1, 1, 1, contour.alpha}});
      }
    }
  }

  Color ColorAt(Vec2 position) const {
    if (!shape_.bottomTint) return color_;
    // 0 at the bottom, where the tint applies in full, and 1 at the top, where the colour is
    // unchanged.
    const float height = std::clamp((position.y - rect_.y) / rect_.height, 0.f, 1.f);
    return color_ * Lerp(*shape_.bottomTint, kWhite, height);
  }

  void Flush(Painter& painter) {
    painter.Triangles(nullptr, points_, indices_);
    points_.clear();
    indices_.clear();
  }

  RectF rect_;
  const Shape& shape_;
  Color color_;
  float deepest_;
  float radius_;
  std::vector<Vec2> arc_;
  std::vector<Painter::Point> points_;
  std::vector<int> indices_;
};

}  // namespace

void PaintShape(Painter& painter, RectF rect, const Shape& shape, Color color) {
  // Blur spills over the rectangle, so the visibility test uses one grown by that much.
  if (rect.IsEmpty() || !painter.CanShow(rect.Inset(Padding::All(-shape.blur)))) return;
  const bool snaps = painter.IsUpright() && shape.blur <= 0;
  if (snaps) rect = SnapToPixels(painter.ToWorld(), rect, shape.radius > 0);
  if (rect.IsEmpty()) return;

  const float pixel = 1 / painter.PixelsPerUnit();
  ShapeMesh mesh(rect, shape, color, pixel);
  // The snapped edges of a square shape already lie between pixels, so it needs no fade.
  if (snaps && shape.radius <= 0 && shape.stroke <= 0) return mesh.PaintInside(painter, {0, 1});

  // The inside goes by itself, so that a large opaque one needs no blending.
  const auto contours = ContoursOf(shape, pixel);
  // The last contour is the innermost. Without a stroke it is fully opaque, and the bands end
  // exactly where this fan begins.
  if (shape.stroke <= 0) mesh.PaintInside(painter, contours.back());
  mesh.PaintBands(painter, contours);
}

}  // namespace Jorvane
