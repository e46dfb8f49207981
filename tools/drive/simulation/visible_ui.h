#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/scene_object.h"

// The screen as a player meets it. Points and rectangles are world coordinates.

namespace Jorvane::drive {

// Something that shows, or a control. It may well be covered by something else.
struct UiNode {
  SceneObject* object;
  RectF bounds;
  std::optional<std::string> text;
  std::optional<std::string> sprite;
  // For an enabled control that a finger can reach: a point at which the hit test finds it.
  std::optional<Vec2> tap;
};

// Back to front.
std::vector<UiNode> VisibleNodes();
// The enabled controls that a finger can reach at their centre, back to front, with that point.
// Many times quicker than `VisibleNodes`, which tries other points too, for inputs in bulk.
std::vector<std::pair<SceneObject*, Vec2>> ControlsReachableAtTheirCentre();
// The texts of the labels among them.
std::vector<std::string> VisibleTexts();

// Where to tap the topmost control of that name that a finger can reach. A name is an object's, or
// else its sprite's ("10S"). The names of any of its ancestors may go before it:
// "RulesSheet/Close".
std::optional<Vec2> FindTapPoint(std::string_view control);
// The same, throwing `OutOfReach` when there is none.
Vec2 TapPointOf(std::string_view control);

// Its message lists the controls that are within reach instead.
struct OutOfReach : std::runtime_error {
  explicit OutOfReach(std::string_view control);
};

// What is wrong with the screen, a line for each fault: a text or control that is cut off by the
// screen's edge or a mask (other than by being scrolled), a text that does not fit its rectangle,
// and a text that is still a key of the language files. Meaningful once everything has come to
// rest.
std::vector<std::string> LayoutProblems();

}  // namespace Jorvane::drive
