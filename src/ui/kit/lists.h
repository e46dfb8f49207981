#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "ui/kit/style.h"

namespace Jorvane::kit {

// A column that scrolls in the room that its neighbours leave. Returns the column; its
// `ScrollView` is on the parent of that.
SceneObject& ScrollList(SceneObject& parent, std::string name, float spacing = Space::Medium,
                        Padding padding = {Space::Gutter, Space::Gutter, Space::Tiny,
                                           Space::Gutter});

// A `ScrollList` without margins that is as tall as its rows, as far as there is room.
SceneObject& FittedList(SceneObject& parent, std::string name, float spacing = Space::Medium);

// The width of a sheet's content: between the gutters of the sheet.
float ContentWidth();
// A `ScrollList` of that width, in the middle of a parent that is as wide as a sheet.
SceneObject& ContentList(SceneObject& parent, std::string name, float spacing = Space::Medium);

// A white, rounded column.
SceneObject& Card(SceneObject& parent, std::string name, float spacing = Space::Small,
                  Padding padding = Padding::All(Space::Large));
// A white, rounded row, tall enough to touch.
SceneObject& ListRow(SceneObject& parent, std::string name);

}  // namespace Jorvane::kit
