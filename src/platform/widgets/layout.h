#pragma once

#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"
#include "platform/engine/layout_rect.h"

// Automatic layout. Widths are settled first, then heights, so a text can wrap before it says how
// tall it is. It runs once a frame, and only where something has called `RequestLayout`.

namespace Jorvane {

// What an object asks of its parent along one axis. Every child gets its minimum; then, as far as
// there is room, its preferred size; what is left is shared in proportion to `flexible`.
struct SizeWishes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// A component with a natural size: a label, an image, a layout group.
class LayoutSource {
 public:
  virtual SizeWishes Measure(Axis axis) const = 0;

 protected:
  ~LayoutSource() = default;
};

// The largest wishes among the object's enabled sources, overruled by its `LayoutElement`.
SizeWishes MeasureObject(const SceneObject& object, Axis axis);
// Lays out everything that is waiting for it now, for code that must read the result.
void UpdateLayoutNow();

// Overrules what an object would ask for. None leaves that wish alone.
class LayoutElement : public Component {
 public:
  struct Wishes {
    std::optional<float> min;
    std::optional<float> preferred;
    std::optional<float> flexible;

    friend bool operator==(const Wishes&, const Wishes&) = default;
  };

  const Wishes& Width() const { return width_; }
  const Wishes& Height() const { return height_; }
  LayoutElement& SetWidth(Wishes wishes);
  LayoutElement& SetHeight(Wishes wishes);
  // Exactly this much.
  LayoutElement& FixWidth(float width) { return SetWidth({width, width, 0}); }
  LayoutElement& FixHeight(float height) { return SetHeight({height, height, 0}); }

  // An ignored object is placed by its own anchors, although its parent has a layout group.
  bool IsIgnored() const { return ignored_; }
  LayoutElement& SetIgnored(bool ignored);

 private:
  Wishes width_;
  Wishes height_;
  bool ignored_ = false;
};

// Places the active children of its object.
class LayoutGroup : public Component, public LayoutSource {
 public:
  Padding GetPadding() const { return padding_; }
  void SetPadding(Padding padding);
  // Where the children gather when they leave room; an `Anchor`.
  void SetAlignment(Vec2 alignment);

  virtual void Arrange(Axis axis) = 0;

 protected:
  // A stretch of an axis, counted from the group's left or top edge.
  struct Span {
    float start;
    float size;
  };

  std::vector<SceneObject*> ArrangedChildren() const;
  // What the padding leaves.
  Span InnerSpan(Axis axis) const;
  // Where something of that size starts when it is aligned in the inner span.
  float AlignedStart(Axis axis, float size) const;
  static void PlaceChild(SceneObject& child, Axis axis, Span span);

  Padding padding_;
  Vec2 alignment_ = Anchor::TopLeft;
};

// A row or a column. It sizes its children by their wishes along its axis, and across it stretches
// them to its own size. It is flexible along an axis when one of its children is.
class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  // When off, children that are not flexible across get their preferred size, and are aligned.
  void SetStretchAcross(bool stretch);
  // When on, all children get the same share of the axis, whatever they wish.
  void SetEqualShares(bool equal);

  SizeWishes Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 protected:
  LinearLayout(Axis axis, float spacing, Padding padding);

 private:
  SizeWishes Sum(const std::vector<SizeWishes>& wishes) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis axis_;
  float spacing_;
  bool stretchAcross_ = true;
  bool equalShares_ = false;
};

class HorizontalLayout : public LinearLayout {
 public:
  explicit HorizontalLayout(float spacing = 0, Padding padding = {})
      : LinearLayout(Axis::Horizontal, spacing, padding) {}
};

class VerticalLayout : public LinearLayout {
 public:
  explicit VerticalLayout(float spacing = 0, Padding padding = {})
      : LinearLayout(Axis::Vertical, spacing, padding) {}
};

// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  // A cell width of 0 shares the grid's width among the columns.
  GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {});

  int Columns() const { return columns_; }
  Vec2 CellSize() const { return cellSize_; }
  Vec2 Spacing() const { return spacing_; }
  void SetCellSize(Vec2 size);
  void SetSpacing(Vec2 spacing);

  SizeWishes Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  int CellsAlong(Axis axis) const;

  int columns_;
  Vec2 cellSize_;
  Vec2 spacing_;
};

// While enabled, gives its object its preferred size along one axis, about its pivot. For an object
// whose parent does not size it: a scroll view's content, a popup's panel.
class SizeFitter : public Component {
 public:
  explicit SizeFitter(Axis axis) : axis_(axis) {}
  Axis FittedAxis() const { return axis_; }

 private:
  Axis axis_;
};

}  // namespace Jorvane
