/*
 * Makes a drop-down's frame grow around its open list and lifts the frame's canvases above the
 * sheet. Opening resizes and raises the frame before the base class opens the list. The two final
 * classes differ in closing: one lowers the frame at once, the other when it has finished
 * shrinking.
 */
#include "ui/controls/dropdowns.h"

#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "ui/palette/color_palette.h"

namespace Jorvane {

void FramedDropdown::Open() {
  constexpr float kFootroom = 4;
  if (IsOpen() || Options().empty()) return;
  // Three options give 40 + 3 * 36 + 4 = 152.
  ResizeBorder(kClosedHeight + Options().size() * kItemHeight + kFootroom);
  SetRaised(true);
  Dropdown::Open();
}

void FramedDropdown::OnCreate() {
  Dropdown::OnCreate();
  border->SetHeight(kClosedHeight);
}

SceneObject& FramedDropdown::CreateItem(SceneObject& parent, int index) {
  using enum JV_ColorVariant;
  SceneObject& item = Dropdown::CreateItem(parent, index);
  item.GetInChildren<Label>()->SetColor(
      PaletteColor(JV_Color::primary, index == Value() ? variant_100 : variant_60));
  return item;
}

Tween FramedDropdown::ResizeBorder(float height) {
  constexpr float kSeconds = 0.1f;
  // A frame reopened while it is still closing would otherwise have two tweens pulling at its
  // height.
  resize_.Cancel();
  return resize_ = tween::SizeDelta(*border, {border->SizeDelta().x, height}, kSeconds);
}

void JV_Dropdown::Close() {
  ResizeBorder(kClosedHeight);
  SetRaised(false);
  Dropdown::Close();
}

SceneObject& JV_Dropdown::CreateItem(SceneObject& parent, int index) {
  SceneObject& item = FramedDropdown::CreateItem(parent, index);
  // In front of its siblings the frame would hide the caption, but while open the caption's canvas
  // sorts above the face, 25000 against 20000. `SetRaised(false)` sends the frame back.
  border->Object().BringToFront();
  return item;
}

void JV_Dropdown::SetRaised(bool raised) {
  const struct {
    SceneObject* object;
    int openOrder, closedOrder;
  } layers[] = {{border->Object().Find("inner"), kFaceOrder, 9000},
                {Object().Find("label"), kCaptionOrder, 10000},
                {Object().Find("arrow"), kCaptionOrder, 10000},
                {border->Object().Find("innerBorder"), kOutlineOrder, 11000}};
  for (const auto& layer : layers) {
    auto& canvas = layer.object->Require<Canvas>();
    canvas.SetOverridesSorting(raised);
    canvas.SetSortingOrder(raised ? layer.openOrder : layer.closedOrder);
  }
  // Back among its siblings, the face would otherwise cover the caption.
  if (!raised) border->Object().SendToBack();
}

void JV_DropdownOptimized::Close() {
  // Lowered any sooner, the frame would drop behind the sheet's other controls while still larger
  // than its closed size.
  ResizeBorder(kClosedHeight).OnComplete(*this, [this] { SetRaised(false); });
  Dropdown::Close();
}

void JV_DropdownOptimized::SetRaised(bool raised) {
  for (const char* name : {"inner", "innerBorder"}) {
    if (SceneObject* layer = border->Object().Find(name)) {
      layer->Require<Canvas>().SetOverridesSorting(raised);
    }
  }
}

}  // namespace Jorvane
