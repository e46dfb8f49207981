#pragma once

#include <vector>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class ScrollView;

// The direct children, in order: a copy, so the tree may change while it is walked.
std::vector<Ref<SceneObject>> Chidrens(const SceneObject& parent);

// The position of the view's content that brings `child` to the origin of the viewport. Lays
// everything out first.
Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const LayoutRect& child);

}  // namespace Jorvane
