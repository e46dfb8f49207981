#pragma once

#include <string>

#include "platform/widgets/image.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/scroll_view.h"
#include "support/engine_fixture.h"

namespace Jorvane {

// For tests of bare widgets: a canvas whose units are the world's pixels, 400 by 800.
class WidgetTest : public EngineTest {
 protected:
  explicit WidgetTest(ScreenInfo screen = {400, 800, 160}) : EngineTest({.screen = screen}) {}

  // `rect` is counted from the parent's bottom left corner.
  static SceneObject& AddBox(SceneObject& parent, std::string name, RectF rect,
                             Color color = kWhite) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Rect().Place(Anchor::BottomLeft, rect.Min(), rect.Size());
    box.Add<Image>(Shape{}, color).takesHits = true;
    return box;
  }

  // Its content starts at the top left.
  template <typename View = ScrollView>
  static View& AddScrollView(SceneObject& parent, RectF rect, Vec2 contentSize) {
    SceneObject& viewport = AddBox(parent, "View", rect);
    viewport.Add<Mask>();
    auto& view = viewport.Add<View>();
    view.content = viewport.AddChild("Content").Rect().Place(Anchor::TopLeft, {}, contentSize);
    return view;
  }

  void Touch(TouchInput::Phase phase, Vec2 point) { Send(TouchInput{phase, point}); }

  // Whether a further frame would be left undrawn.
  bool IsAtRest() {
    Screen::TakeRedrawRequest();
    RunFrames();
    return !Screen::TakeRedrawRequest();
  }

  SceneObject& canvas = AddCanvas();
};

}  // namespace Jorvane
