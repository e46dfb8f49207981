#pragma once

#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"

namespace Jorvane {

// Bare widgets, for the tests of the hosts.

inline Label& AddLabel(SceneObject& parent, std::string text) {
  SceneObject& object = parent.AddChild("Text");
  object.Rect().Fill();
  return object.Add<Label>(TextStyle{.alignment = Anchor::Center}, std::move(text));
}

// 120 by 60 points, at `offset` from the parent's centre.
inline Button& AddButton(SceneObject& parent, const std::string& name, Vec2 offset = {}) {
  SceneObject& object = parent.AddChild(name);
  object.Rect().Place(Anchor::Center, offset, {120, 60});
  object.Add<Image>(Shape{.radius = 12}, Color::Hex(0x8F24CE));
  AddLabel(object, name);
  return object.Add<Button>();
}

}  // namespace Jorvane
