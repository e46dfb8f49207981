/*
 * Keeps a selected index into a list of texts and shows that text as the caption. Opening builds a
 * blocker and a list as children of the drop-down; choosing an item, touching the blocker or
 * disabling the drop-down closes both. Changes of the index all pass through
 * `SetValueWithoutNotice`, which keeps it in range.
 */
#include "platform/widgets/dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/engine/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Jorvane {
namespace {

constexpr int kListOrder = 30000;

// Lies behind an open list, and takes the touch that closes it.
class Blocker : public Component, public PressHandler {
 public:
  explicit Blocker(Dropdown& dropdown) : dropdown_(dropdown) {}

  void OnPointerDown(const PointerEvent&) override { dropdown_->Close(); }

 private:
  Ref<Dropdown> dropdown_;
};

void Float(SceneObject& object, int order) {
  object.GetOrAdd<LayoutElement>().SetIgnored(true);
  auto& canvas = object.GetOrAdd<Canvas>();
  canvas.SetOverridesSorting(true);
  canvas.SetSortingOrder(order);
}

void RaiseOntoScreen(LayoutRect& list) {
  // The items were only just created, so the bounds are right only after a layout pass.
  UpdateLayoutNow();
  // With the safe area starting at 40 and the list at -60, 100 is hidden and the list moves up by
  // 100.
  const float hidden = Screen::SafeArea().y - list.WorldBounds().y;
  if (hidden > 0) list.SetWorldPosition(list.WorldPosition() + Vec2{0, hidden});
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  if (IsOpen()) Close();
  options_ = std::move(options);
  // Brings the index back into range without raising an event: index 4 becomes 1 when only two
  // options are left.
  SetValueWithoutNotice(value_);
}

void Dropdown::SetValue(int index) {
  const int before = value_;
  SetValueWithoutNotice(index);
  // Compares after clamping, so asking for 9 while the last of three options is selected raises
  // nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotice(int index) {
  // The lower bound is applied last: without options the upper bound is -1, and the result must
  // still be 0.
  value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
  ShowCaption();
}

void Dropdown::Open() {
  if (IsOpen() || options_.empty()) return;
  OpenBlocker();
  list_ = Instantiate(listTemplate, Object());
  Float(*list_, kListOrder);

  const auto* group = list_->GetInChildren<LayoutGroup>();
  SceneObject& items = group ? group->Object() : *list_;
  for (int index = 0; index < std::ssize(options_); ++index) CreateItem(items, index);
  RaiseOntoScreen(list_->Rect());
}

void Dropdown::Close() {
  if (list_) list_->DestroyNow();
  if (blocker_) blocker_->DestroyNow();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (CanInteract()) IsOpen() ? Close() : Open();
}

SceneObject& Dropdown::CreateItem(SceneObject& parent, int index) {
  SceneObject& item = Instantiate(itemTemplate, parent);
  // An item may lack a label, but not its button.
  if (auto* label = item.GetInChildren<Label>()) label->SetText(options_[index]);
  item.Require<Button>().onClick.Subscribe(*this, [this, index] {
    Close();
    SetValue(index);
  });
  return item;
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  ShowCaption();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  if (IsOpen()) Close();
}

void Dropdown::OpenBlocker() {
  // Far larger than any screen, wherever the drop-down is on it.
  constexpr float kSide = 20000;
  blocker_ = Object().AddChild("Blocker");
  blocker_->Rect().SetSize({kSide, kSide});
  blocker_->Add<Image>().takesHits = true;
  blocker_->Add<Blocker>(*this);
  // One below the list, so the list gets its own touches and the blocker those beside it.
  Float(*blocker_, kListOrder - 1);
}

void Dropdown::ShowCaption() {
  // Without options the index is still 0, so the empty case must be caught before indexing.
  if (caption) caption->SetText(options_.empty() ? "" : options_[value_]);
}

}  // namespace Jorvane
