#pragma once

#include <optional>

#include "platform/engine/texture.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"

namespace Jorvane {

// A rounded rectangle, smooth at every size. In canvas units.
struct Shape {
  // Clamped to half the shorter side, so `kRound` gives a pill or a circle.
  static constexpr float kRound = 10000;

  float radius = 0;
  // When above 0, only a line of this width inside the edge is drawn.
  float stroke = 0;
  // When above 0, the edge fades out over this distance either side: a shadow or a glow.
  float blur = 0;
  // When set, the colour is multiplied by this towards the bottom.
  std::optional<Color> bottomTint;
  // Only the top corners are rounded.
  bool squareBottom = false;

  friend bool operator==(const Shape&, const Shape&) = default;
};

// Shows its sprite, or else its shape, or else nothing.
class Image : public Graphic, public LayoutSource {
 public:
  enum class Mode {
    Stretched,
    // Whole and undistorted inside the rectangle.
    Fitted,
    // Undistorted and cropped to cover the rectangle.
    Covering,
    // Nine slices, by the sprite's border.
    Sliced,
  };

  Image() = default;
  Image(Shape shape, Color color);

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  // Shown in place of the sprite while it is set; a control's state does this.
  void SetOverrideSprite(SpritePtr sprite);
  const std::optional<Shape>& GetShape() const { return shape_; }
  void SetShape(std::optional<Shape> shape);
  void SetMode(Mode mode);

  // How much is drawn, from the left edge: 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Gives the rectangle the size that the sprite was drawn for.
  void SetNativeSize();

  void Paint(Painter& painter) const override;
  // Prefers the sprite's native size, unless it is sliced.
  SizeWishes Measure(Axis axis) const override;

 private:
  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  std::optional<Shape> shape_;
  Mode mode_ = Mode::Stretched;
  float fillAmount_ = 1;
};

// While enabled, a line around the image on the same object, just outside its rectangle.
class Outline : public Component {
 public:
  Color color = kBlack;
  // The line is as wide as the longer of the two.
  Vec2 distance{1, -1};
  float cornerRadius = 0;
};

}  // namespace Jorvane
