/*
 * Paints an optional outline first, then a sprite or else a shape, cut off from the right by the
 * fill amount. Setters that can alter the measured size ask for layout, the others only for a
 * redraw. Measuring reads the ordinary sprite and not the override, so a control can swap the
 * override without stirring the layout.
 */
#include "platform/widgets/image.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/widgets/shape_mesh.h"
#include "platform/widgets/sprite_mesh.h"

namespace Jorvane {
namespace {

RectF Around(Vec2 center, Vec2 size) {
  return RectF::Between(center - size / 2, center + size / 2);
}

RectF LeftShare(RectF rect, float share) {
  return {rect.x, rect.y, rect.width * share, rect.height};
}

void PaintInMode(Painter& painter, RectF rect, const Sprite& sprite, Image::Mode mode, float fill,
                 Color color) {
  if (mode == Image::Mode::Sliced) {
    return PaintSlicedSprite(painter, LeftShare(rect, fill), sprite, color);
  }
  RectF part{0, 0, 1, 1};
  const Vec2 zoom{rect.width / sprite.region.width, rect.height / sprite.region.height};
  if (mode == Image::Mode::Fitted) {
    // The smaller zoom keeps the whole sprite inside: a 100 by 50 region in a 200 by 200 rectangle
    // has zooms 2 and 4, and is drawn 200 by 100.
    rect = Around(rect.Center(), sprite.region.Size() * std::min(zoom.x, zoom.y));
  } else if (mode == Image::Mode::Covering) {
    // Here the rectangle stays and the sampled part shrinks: zooms 2 and 4 give a part 0.5 wide
    // and 1 high, the middle half of the sprite.
    part = Around(part.Center(), zoom / std::max(zoom.x, zoom.y));
  }
  PaintSprite(painter, LeftShare(rect, fill), sprite, color, LeftShare(part, fill));
}

void PaintOutline(Painter& painter, RectF rect, const Outline& outline, float alpha) {
  const float width = std::max(std::abs(outline.distance.x), std::abs(outline.distance.y));
  if (width <= 0) return;
  const float radius = outline.cornerRadius > 0 ? outline.cornerRadius + width : 0;
  // A stroke lies inside its shape's edge, so the rectangle grows by the line's width and the line
  // ends where the image begins.
  PaintShape(painter, rect.Inset(Padding::All(-width)), {.radius = radius, .stroke = width},
             outline.color.WithAlpha(outline.color.a * alpha));
}

}  // namespace

Image::Image(Shape shape, Color color) : Graphic(color), shape_(shape) {}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  Object().RequestLayout();
}

void Image::SetOverrideSprite(SpritePtr sprite) {
  if (overrideSprite_ == sprite) return;
  overrideSprite_ = std::move(sprite);
  Object().RequestRedraw();
}

void Image::SetShape(std::optional<Shape> shape) {
  if (std::exchange(shape_, shape) != shape) Object().RequestRedraw();
}

void Image::SetMode(Mode mode) {
  if (std::exchange(mode_, mode) != mode) Object().RequestLayout();
}

void Image::SetFillAmount(float amount) {
  // NaN fails the comparison and becomes 0; stored as it is, it would differ from itself at every
  // call.
  amount = amount > 0 ? std::min(amount, 1.f) : 0;
  if (std::exchange(fillAmount_, amount) != amount) Object().RequestRedraw();
}

void Image::SetNativeSize() {
  if (sprite_) Rect().SetSize(sprite_->nativeSize);
}

void Image::Paint(Painter& painter) const {
  const RectF rect = Rect().LocalRect();
  const Color color = ShownColor();
  const Sprite* sprite = overrideSprite_ ? overrideSprite_.get() : sprite_.get();
  if (rect.IsEmpty() || color.a <= 0 || (!sprite && !shape_)) return;

  if (const auto* outline = Object().Get<Outline>(); outline && outline->IsRunning()) {
    PaintOutline(painter, rect, *outline, color.a);
  }
  if (!sprite) {
    PaintShape(painter, LeftShare(rect, fillAmount_), shape_.value(), color);
  } else if (sprite->texture) {
    PaintInMode(painter, rect, *sprite, mode_, fillAmount_, color);
  }
}

SizeWishes Image::Measure(Axis axis) const {
  return {.preferred = sprite_ && mode_ != Mode::Sliced ? sprite_->nativeSize[axis] : 0};
}

}  // namespace Jorvane
