#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/engine/color.h"
#include "platform/engine/renderer.h"

namespace Jorvane {

// What a graphic draws with: it takes triangles in the object's own coordinates, and gathers a
// frame's worth into as few draw calls as their textures, clips and overlaps allow.
class Painter {
 public:
  struct Point {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  // Where the following triangles go. `alpha` is that of the fade groups above.
  void Begin(const Affine& toWorld, float alpha, std::optional<RectF> clip);
  const Affine& ToWorld() const { return toWorld_; }
  const std::optional<RectF>& Clip() const { return clip_; }
  // Screen pixels a unit, along the more stretched axis.
  float PixelsPerUnit() const;

  // A null texture is plain colour. `opaqueTexture` promises that the texels used have no
  // transparency.
  void Triangles(const std::shared_ptr<const Texture>& texture, std::span<const Point> points,
                 std::span<const int> indices, bool opaqueTexture = false);
  // `texels` has its `y` counted down from the texture's top, like a sprite's region.
  void Quad(const std::shared_ptr<const Texture>& texture, RectF rect, RectF texels, Color color);

  DrawList Finish();

 private:
  Affine toWorld_;
  float alpha_ = 1;
  std::optional<RectF> clip_;
  DrawList batches_;
};

}  // namespace Jorvane
