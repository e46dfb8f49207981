/*
 * Arranges child boxes one axis at a time, either in a line of varied sizes or in a grid of equal
 * cells. Measure folds the children's wishes into one set for the whole object, and Arrange shares
 * out the inner span that the object was given. The two must count gaps in the same way, or the
 * children would not fill the size that was asked for. A setter requests a new layout only if its
 * value changes.
 */
#include <algorithm>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/widgets/layout.h"

namespace Jorvane {
namespace {

// Keeps the order of the objects, since ArrangeAlong pairs wishes and children by index.
std::vector<SizeWishes> MeasureAll(const std::vector<SceneObject*>& objects, Axis axis) {
  std::vector<SizeWishes> wishes;
  wishes.reserve(objects.size());
  for (const SceneObject* object : objects) wishes.push_back(MeasureObject(*object, axis));
  return wishes;
}

// Takes each field's maximum by itself, so the result may mix children: {10, 20, 0} and {5, 30, 1}
// give {10, 30, 1}.
SizeWishes Largest(const std::vector<SizeWishes>& wishes) {
  SizeWishes largest;
  for (const auto& [min, preferred, flexible] : wishes) {
    largest = {std::max(largest.min, min), std::max(largest.preferred, preferred),
               std::max(largest.flexible, flexible)};
  }
  return largest;
}

// Without the lower bound, an empty list would count as minus one gap.
float Gaps(int count, float spacing) {
  return spacing * std::max(count - 1, 0);
}

}  // namespace

LinearLayout::LinearLayout(Axis axis, float spacing, Padding padding)
    : axis_(axis), spacing_(spacing) {
  padding_ = padding;
}

void LinearLayout::SetSpacing(float spacing) {
  if (std::exchange(spacing_, spacing) != spacing) Object().RequestLayout();
}

void LinearLayout::SetStretchAcross(bool stretch) {
  if (std::exchange(stretchAcross_, stretch) != stretch) Object().RequestLayout();
}

void LinearLayout::SetEqualShares(bool equal) {
  if (std::exchange(equalShares_, equal) != equal) Object().RequestLayout();
}

// The wishes of children that stand in line, with the gaps between them.
SizeWishes LinearLayout::Sum(const std::vector<SizeWishes>& wishes) const {
  const float gaps = Gaps(static_cast<int>(wishes.size()), spacing_);
  const SizeWishes largest = Largest(wishes);
  SizeWishes sum{gaps, gaps, 0};
  for (const SizeWishes& own : wishes) {
    // With equal shares each child counts as the largest: minimums of 10, 20 and 30 add up to 90
    // instead of 60, before the gaps.
    const auto& [min, preferred, flexible] = equalShares_ ? largest : own;
    sum = {sum.min + min, sum.preferred + preferred, sum.flexible + flexible};
  }
  return sum;
}

SizeWishes LinearLayout::Measure(Axis axis) const {
  const auto wishes = MeasureAll(ArrangedChildren(), axis);
  const auto [min, preferred, flexible] = axis == axis_ ? Sum(wishes) : Largest(wishes);
  const float padding = padding_.Total()[axis];
  // The flexible wish is a weight and not a length, so padding does not add to it.
  return {min + padding, preferred + padding, flexible};
}

void LinearLayout::Arrange(Axis axis) {
  axis == axis_ ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
  const auto children = ArrangedChildren();
  const int count = static_cast<int>(children.size());
  const auto wishes =
      equalShares_ ? std::vector(count, SizeWishes{.flexible = 1}) : MeasureAll(children, axis_);
  const SizeWishes sum = Sum(wishes);
  const float room = InnerSpan(axis_).size;

  const float give = sum.preferred - sum.min;
  // How far all children grow from minimum to preferred. With sums of 100 and 200 in a room of 150
  // it is 0.5, and a child that wishes 20 to 60 gets 40. In less room than the minimums the
  // children keep those and overflow.
  const float granted = give > 0 ? std::clamp((room - sum.min) / give, 0.f, 1.f) : 1;
  // Without flexible children the surplus stays unused, and the alignment decides on which side.
  const float spare = sum.flexible > 0 ? std::max(room - sum.preferred, 0.f) : 0;

  float start = AlignedStart(axis_, Lerp(sum.min, sum.preferred, granted) + spare);
  for (int i = 0; i < count; ++i) {
    // Spare is above zero only if the sum of weights is. A spare 100 over weights 1 and 3 gives 25
    // and 75.
    const float extra = spare > 0 ? spare * wishes[i].flexible / sum.flexible : 0;
    const float size = Lerp(wishes[i].min, wishes[i].preferred, granted) + extra;
    PlaceChild(*children[i], axis_, {start, size});
    start += size + spacing_;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  const float room = InnerSpan(axis).size;
  for (SceneObject* child : ArrangedChildren()) {
    float size = room;
    if (!stretchAcross_) {
      const auto [min, preferred, flexible] = MeasureObject(*child, axis);
      // The minimum wins over the room: a child that needs 50 gets 50 even in 40.
      size = std::max(min, flexible > 0 ? room : std::min(preferred, room));
    }
    PlaceChild(*child, axis, {AlignedStart(axis, size), size});
  }
}

// The column count is a divisor further down, so it is at least one.
GridLayout::GridLayout(int columns, Vec2 cellSize, Vec2 spacing)
    : columns_(std::max(columns, 1)), cellSize_(cellSize), spacing_(spacing) {}

void GridLayout::SetCellSize(Vec2 size) {
  if (std::exchange(cellSize_, size) != size) Object().RequestLayout();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  if (std::exchange(spacing_, spacing) != spacing) Object().RequestLayout();
}

int GridLayout::CellsAlong(Axis axis) const {
  if (axis == Axis::Horizontal) return columns_;
  // Rounds up, so that a part-filled row counts: 7 children in 3 columns make 3 rows, and none
  // make 0.
  return (static_cast<int>(ArrangedChildren().size()) + columns_ - 1) / columns_;
}

SizeWishes GridLayout::Measure(Axis axis) const {
  const int cells = CellsAlong(axis);
  const float size = cells * cellSize_[axis] + Gaps(cells, spacing_[axis]) + padding_.Total()[axis];
  return {size, size, axis == Axis::Horizontal && cellSize_.x == 0 ? 1.f : 0.f};
}

void GridLayout::Arrange(Axis axis) {
  const bool horizontal = axis == Axis::Horizontal;
  const int cells = CellsAlong(axis);
  const float gaps = Gaps(cells, spacing_[axis]);
  // A cell width of zero means that the columns split the inner width: 3 columns in 320 with gaps
  // of 10 are 100 wide each.
  const float size = horizontal && cellSize_.x == 0
                         ? std::max(InnerSpan(axis).size - gaps, 0.f) / cells
                         : cellSize_[axis];
  const float start = AlignedStart(axis, cells * size + gaps);
  for (int index = 0; SceneObject * child : ArrangedChildren()) {
    // Fills row by row: in 3 columns, index 7 lands in column 1 of row 2, both counted from zero.
    const int cell = horizontal ? index % columns_ : index / columns_;
    PlaceChild(*child, axis, {start + cell * (size + spacing_[axis]), size});
    ++index;
  }
}

}  // namespace Jorvane
