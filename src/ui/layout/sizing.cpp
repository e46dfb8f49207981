/*
 * Recomputes sizes each frame. The grid adapts again only when its recorded inputs differ, and the
 * physical size is written only when the offset is off by 0.01 or more, while
 * `LayoutElementFollowHeight` writes every frame.
 */
#include "ui/layout/sizing.h"

#include "platform/engine/engine_log.h"
#include "platform/engine/screen.h"

namespace Jorvane {

void GridLayoutAdaptCellSize::AdaptCellSizes() {
  EngineLog::Write(LogType::Log, "Adapting cell sizes");
  // Recorded first, so that `OnUpdate` stays idle until an input changes. The names below refer to
  // this copy.
  adaptedTo_ = CurrentInputs();
  const auto& [rect, padding, spacing, ratio] = adaptedTo_;
  // With a width of 320, padding of 20 in total, spacing of 10 and 2 columns, a cell is (320 - 20
  // - 10) / 2 = 145 wide.
  const float width = (rect.width - padding.Total().x - spacing.x) / gridLayout().Columns();
  gridLayout().SetCellSize({width, width * ratio});
}

void GridLayoutAdaptCellSize::OnUpdate() {
  if (CurrentInputs() != adaptedTo_) AdaptCellSizes();
}

GridLayoutAdaptCellSize::Inputs GridLayoutAdaptCellSize::CurrentInputs() const {
  const GridLayout& grid = gridLayout();
  return {Rect().LocalRect(), grid.GetPadding(), grid.Spacing(), widthHeightRatio};
}

void SetSizeRelativeToPhysicalSize::OnUpdate() {
  constexpr float kInches = 150.f / 72;
  if (!myCanvas || !myCanvas->GetReferenceSize()) return;
  const auto [size, match] = *myCanvas->GetReferenceSize();
  const Axis matched = match == 1 ? Axis::Vertical : Axis::Horizontal;
  // The divisor is the screen's scale over the reference size on the matched axis. At 144 dpi and
  // twice the reference size, 300 pixels become an offset of 150.
  const float bottom = kInches * Screen::Dpi() / (Screen::Size()[matched] / size[matched]);

  // Offsets do not read back exactly, and writing them anew would keep the screen awake.
  LayoutRect& rect = Rect();
  if (std::abs(rect.OffsetMin().y - bottom) < 0.01f) return;
  rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

void LayoutElementFollowHeight::OnUpdate() {
  if (le) le->SetWidth({Rect().Height(), Rect().Height(), le->Width().flexible});
}

LayoutRect* LayoutRectHelper::Rect(const SceneObject* object) {
  return object ? &object->Rect() : nullptr;
}

LayoutRect* LayoutRectHelper::Rect(const Component* component) {
  return component ? &component->Rect() : nullptr;
}

}  // namespace Jorvane
