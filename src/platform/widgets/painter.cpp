/*
 * Sorts a frame's triangles into batches, each of which becomes one draw call. Begin sets the
 * transform, fade and clip for what follows. Triangles skips what would not show, states what the
 * rest needs, gets a batch from BatchFor and appends to it, with positions already in world
 * coordinates and the fade multiplied into the colours. Finish hands the batches over in drawing
 * order and leaves the painter empty.
 */
#include "platform/widgets/painter.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/engine/screen.h"

namespace Jorvane {
namespace {

// An opaque fill of at least this share of the screen saves more, unblended, than a draw call
// costs.
constexpr float kLargeFillShare = 0.04f;
// Half a step of an eight-bit alpha. Anything fainter counts as unseen, and anything this close to
// 1 as opaque.
constexpr float kInvisibleAlpha = 0.5f / 255;

bool Overlap(RectF a, RectF b) {
  return !a.Intersection(b).IsEmpty();
}

bool Encloses(RectF outer, RectF inner) {
  // Lets edges that coincide, give or take rounding, count as enclosed.
  constexpr float kSlack = 0.01f;
  return inner.x > outer.x - kSlack && inner.Max().x < outer.Max().x + kSlack &&
         inner.y > outer.y - kSlack && inner.Max().y < outer.Max().y + kSlack;
}

RectF Union(RectF a, RectF b) {
  return RectF::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

RectF BoundsOf(std::span<const Painter::Point> points) {
  // Needs at least one point. Triangles makes sure by returning early when there are no indices.
  Vec2 min = points.front().position;
  Vec2 max = min;
  for (const auto& [position, color, uv] : points) {
    min = {std::min(min.x, position.x), std::min(min.y, position.y)};
    max = {std::max(max.x, position.x), std::max(max.y, position.y)};
  }
  return RectF::Between(min, max);
}

}  // namespace

struct Painter::Needs {
  // Only a reference, so this must not outlive the call that passed the texture.
  const std::shared_ptr<const Texture>& texture;
  RectF bounds;
  // Set only when the triangles reach beyond it.
  std::optional<RectF> clip;
  bool opaque = false;
  bool large = false;

  bool AreMetBy(const Batch& batch) const {
    if (batch.draw.texture != texture) return false;
    // A blended batch takes all but large opaque fills, and an unblended one takes opaque
    // triangles of any size. Small opaque ones can therefore join either.
    if (batch.draw.blend ? opaque && large : !opaque) return false;
    if (!clip) return !batch.draw.clip || Encloses(*batch.draw.clip, bounds);
    // Joining an unclipped batch puts the clip on all that it already holds, so that must lie
    // within the clip. Two different clips never share a batch.
    return batch.draw.clip ? batch.draw.clip == clip : Encloses(*clip, batch.bounds);
  }

  bool Cover(const Batch& batch) const {
    // The box around everything is a quick first test. It can't decide alone, because two parts in
    // opposite corners leave a gap between them that covers nothing.
    return Overlap(batch.bounds, bounds) &&
           std::ranges::any_of(batch.parts, [&](RectF part) { return Overlap(part, bounds); });
  }
};

void Painter::Begin(const Affine& toWorld, float alpha, std::optional<RectF> clip) {
  toWorld_ = toWorld;
  alpha_ = alpha;
  clip_ = clip;
}

float Painter::PixelsPerUnit() const {
  return std::max(toWorld_.xAxis.Length(), toWorld_.yAxis.Length());
}

bool Painter::CanShow(RectF rect) const {
  return !VisiblePart(toWorld_.Bounds(rect)).IsEmpty();
}

bool Painter::IsUpright() const {
  return std::abs(toWorld_.xAxis.y) + std::abs(toWorld_.yAxis.x) < 1e-5f;
}

RectF Painter::VisiblePart(RectF worldRect) const {
  const RectF onScreen = worldRect.Intersection(RectF::Between({}, Screen::Size()));
  return clip_ ? onScreen.Intersection(*clip_) : onScreen;
}

void Painter::Triangles(const std::shared_ptr<const Texture>& texture,
                        std::span<const Point> points, std::span<const int> indices,
                        bool opaqueTexture) {
  if (indices.empty()) return;
  const auto [faintest, strongest] =
      std::ranges::minmax(points, {}, [](const Point& point) { return point.color.a; });
  // For a turned object this is the box around its turned box, so it may be larger than the shape
  // but never smaller.
  const RectF bounds = toWorld_.Bounds(BoundsOf(points));
  const RectF visible = VisiblePart(bounds);
  if (visible.IsEmpty() || strongest.color.a * alpha_ < kInvisibleAlpha) return;

  const Vec2 screen = Screen::Size();
  // A clip that cuts nothing off is dropped, which lets the triangles share a batch with unclipped
  // ones. Opacity goes by the faintest corner, and size by the visible part: on a screen of 1000
  // by 500, large starts at 20000.
  const Needs needs{
      .texture = texture,
      .bounds = visible,
      .clip = clip_ && !Encloses(*clip_, bounds) ? clip_ : std::nullopt,
      .opaque = (!texture || opaqueTexture) && faintest.color.a * alpha_ > 1 - kInvisibleAlpha,
      .large = visible.width * visible.height >= screen.x * screen.y * kLargeFillShare,
  };
  Batch& batch = BatchFor(needs);
  batch.parts.push_back(visible);
  batch.bounds = Union(batch.bounds, visible);
  // A clip that the batch already has stays when the newcomers need none, as AreMetBy found them
  // inside it.
  if (needs.clip) batch.draw.clip = needs.clip;

  // Indices count from the caller's first point, so they are shifted past the vertices already
  // there: after 4 vertices, 0, 1, 2 become 4, 5, 6.
  const int first = static_cast<int>(batch.draw.vertices.size());
  for (const auto& [position, color, uv] : points) {
    batch.draw.vertices.push_back(
        {toWorld_(position), color.WithAlpha(color.a * alpha_).ToBytes(), uv});
  }
  for (int index : indices) batch.draw.indices.push_back(first + index);
}

// Triangles may be drawn earlier than their turn, as long as they pass nothing that they cover.
Painter::Batch& Painter::BatchFor(const Needs& needs) {
  // Searches from the latest batch backwards. A match is tested before an overlap, because within
  // one batch the newcomers are still drawn last.
  for (Batch& batch : std::views::reverse(batches_)) {
    if (needs.AreMetBy(batch)) return batch;
    if (needs.Cover(batch)) break;
  }
  // The bounds start as those of the newcomers, since a union with an empty box would stretch them
  // to the origin.
  batches_.push_back({.draw = {.texture = needs.texture, .blend = !(needs.opaque && needs.large)},
                      .bounds = needs.bounds});
  return batches_.back();
}

void Painter::Quad(const std::shared_ptr<const Texture>& texture, RectF rect, RectF texels,
                   Color color, bool opaqueTexture) {
  const Vec2 texel = texture ? Vec2{1.f / texture->width, 1.f / texture->height} : Vec2{};
  const Vec2 topLeft = texels.Min() * texel;
  const Vec2 bottomRight = texels.Max() * texel;
  // The rectangle's y runs up and the texels' runs down, so the lower corners take the larger
  // texture coordinate.
  const Point points[] = {
      {rect.Min(), color, {topLeft.x, bottomRight.y}},
      {{rect.Max().x, rect.y}, color, bottomRight},
      {rect.Max(), color, {bottomRight.x, topLeft.y}},
      {{rect.x, rect.Max().y}, color, topLeft},
  };
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, points, kIndices, opaqueTexture);
}

DrawList Painter::Finish() {
  DrawList frame;
  for (Batch& batch : std::exchange(batches_, {})) frame.push_back(std::move(batch.draw));
  return frame;
}

}  // namespace Jorvane
