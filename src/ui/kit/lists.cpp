#include "ui/kit/lists.h"

#include <algorithm>

#include "platform/widgets/mask.h"
#include "platform/widgets/scroll_view.h"
#include "ui/kit/basics.h"

namespace Jorvane::kit {
namespace {

SceneObject& OnCard(SceneObject& object) {
  Background(object, Ink::Card, {.radius = Radius::Card});
  Overlay(object, "Border", Ink::Well, {.radius = Radius::Card, .stroke = 1});
  return object;
}

// Has a viewport ask for the height of its rows. A text knows its height only once it has a width,
// so the wish follows the rows from frame to frame.
class FitToRows : public Component {
 public:
  Ref<LayoutRect> rows;

 private:
  void OnUpdate() override {
    UpdateLayoutNow();
    Wishes(Object()).SetHeight({.min = 0, .preferred = rows->Height(), .flexible = 0});
  }
};

}  // namespace

SceneObject& ScrollList(SceneObject& parent, std::string name, float spacing, Padding padding) {
  SceneObject& viewport = Grow(Group(parent, std::move(name)), Axis::Vertical);
  viewport.Add<Image>().takesHits = true;
  viewport.Add<Mask>();

  // The last row must be able to rise clear of the system's own bar.
  padding.bottom += UnsafeBottom();
  SceneObject& rows = Column(viewport, "Rows", spacing, padding);
  rows.Rect().Dock(Anchor::Top, 0);
  rows.Add<SizeFitter>(Axis::Vertical);
  viewport.Add<ScrollView>().content = rows.Rect();
  return rows;
}

SceneObject& FittedList(SceneObject& parent, std::string name, float spacing) {
  SceneObject& rows = ScrollList(parent, std::move(name), spacing);
  rows.Require<VerticalLayout>().SetPadding({});
  rows.Parent()->Add<FitToRows>().rows = rows.Rect();
  return rows;
}

float ContentWidth() {
  return SheetWidth() - 2 * Space::Gutter;
}

SceneObject& ContentList(SceneObject& parent, std::string name, float spacing) {
  const float side = (SheetWidth() - ContentWidth()) / 2;
  return ScrollList(parent, std::move(name), spacing, {side, side, Space::Tiny, Space::Gutter});
}

SceneObject& Card(SceneObject& parent, std::string name, float spacing, Padding padding) {
  return OnCard(Column(parent, std::move(name), spacing, padding));
}

SceneObject& ListRow(SceneObject& parent, std::string name) {
  SceneObject& row =
      Row(parent, std::move(name), Space::Medium, Padding::Symmetric(Space::Large, Space::Small));
  Wishes(row).SetHeight({.min = kButtonHeight, .flexible = 0});
  return OnCard(row);
}

}  // namespace Jorvane::kit
