#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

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
  void SetToWorld(const Affine& toWorld) { toWorld_ = toWorld; }
  const std::optional<RectF>& Clip() const { return clip_; }
  // Screen pixels a unit, along the more stretched axis.
  float PixelsPerUnit() const;

  // A null texture is plain colour. `opaqueTexture` promises that the texels used have no
  // transparency.
  void Triangles(const std::shared_ptr<const Texture>& texture, std::span<const Point> points,
                 std::span<const int> indices, bool opaqueTexture = false);
  // `texels` has its `y` counted down from the texture's top, like a sprite's region.
  void Quad(const std::shared_ptr<const Texture>& texture, RectF rect, RectF texels, Color color,
            bool opaqueTexture = false);

  // Whether anything of that rectangle could show: it is on screen, and not all clipped away.
  bool CanShow(RectF rect) const;
  // Whether the object's edges run along the screen's.
  bool IsUpright() const;

  DrawList Finish();

 private:
  struct Batch {
    DrawBatch draw;
    // The screen boxes of what it holds, and the one around them all.
    std::vector<RectF> parts;
    RectF bounds;
  };
  // What some triangles ask of the batch they join.
  struct Needs;

  RectF VisiblePart(RectF worldRect) const;
  Batch& BatchFor(const Needs& needs);

  Affine toWorld_;
  float alpha_ = 1;
  std::optional<RectF> clip_;
  std::vector<Batch> batches_;
};

}  // namespace Jorvane
