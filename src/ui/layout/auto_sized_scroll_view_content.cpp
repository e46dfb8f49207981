/*
 * Collects the rows under its object, puts spacers between them if asked, and a frame later
 * compares the height they want with the height there is. The result decides whether the content
 * grows and scrolls or keeps its height.
 */
#include "ui/layout/auto_sized_scroll_view_content.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/waits.h"

namespace Jorvane {
namespace {

constexpr char kSpacerName[] = "FlexibleSplit";
constexpr float kSpacerFlexibility = 500;

}  // namespace

void AutoSizedScrollViewContent::RegisterChild(LayoutRect& child) {
  const Ref<SceneObject> row = child.Object();
  // Spacers are children too, and a row may be registered both by a caller and by `OnStart`.
  if (row->Name() == kSpacerName || std::ranges::count(rows_, row) > 0) return;
  // Empty references must go before the sort, which dereferences every entry.
  std::erase_if(rows_, std::logical_not());
  rows_.push_back(row);
  std::ranges::sort(rows_, {}, [](const auto& each) { return each->SiblingIndex(); });
}

bool AutoSizedScrollViewContent::ContentSizeFitterEnabled() const {
  return Object().Require<SizeFitter>().IsEnabled();
}

void AutoSizedScrollViewContent::SetContentSizeFitterEnabled(bool enabled) {
  Object().Require<SizeFitter>().SetEnabled(enabled);
}

void AutoSizedScrollViewContent::OnStart() {
  for (const auto& child : Object().Children()) RegisterChild(child->Rect());
  if (splitChildrens) AddSpacers();
  ResizeNextFrame();
}

void AutoSizedScrollViewContent::AddSpacers() {
  for (int index = 0; const Ref<SceneObject>& row : rows_) {
    if (!row) continue;
    // The index counts rows and spacers alike: rows land on 0, 2, 4 and their spacers on 1, 3, 5.
    row->SetSiblingIndex(index++);
    SceneObject& spacer = Object().AddChild(kSpacerName);
    spacer.SetSiblingIndex(index++);
    spacer.Add<LayoutElement>().SetHeight(
        {0, splitterPreferedHeight, flexibleSplit ? kSpacerFlexibility : 0});
  }
}

Task<> AutoSizedScrollViewContent::ResizeNextFrame() {
  co_await NextFrame();
  float wanted = 0;
  for (const auto& child : Object().Children()) {
    wanted += MeasureObject(*child, Axis::Vertical).preferred;
  }
  // Children that want 900 in a height of 700 switch the fitter on. At 500 it goes off, and
  // flexible spacers can share the 200 left over.
  SetContentSizeFitterEnabled(wanted > Rect().Height());
}

}  // namespace Jorvane
