#pragma once

#include <string>

#include "platform/widgets/toggle.h"
#include "ui/controls/dropdowns.h"

// The controls with which the player chooses.

namespace Jorvane::kit {

// These make a toggle of a whole row, such as a `ListRow`, and add its mark as the row's next
// child.
Toggle& MakeSwitch(SceneObject& row);
Toggle& MakeCheckbox(SceneObject& row);
Toggle& MakeRadioButton(SceneObject& row, ToggleGroup& group);

// For a row, with room below it for the open list. The items are named "Item0", "Item1" and so on.
JV_DropdownOptimized& DropdownField(SceneObject& parent, std::string name, float width = 150);
// The same to the eye, but its frame drops behind its neighbours as soon as it begins to close.
JV_Dropdown& LayeredDropdownField(SceneObject& parent, std::string name, float width = 150);

}  // namespace Jorvane::kit
