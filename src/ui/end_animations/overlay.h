#pragma once

#include <string>

#include "core/settings/ab_address.h"
#include "platform/widgets/label.h"
#include "platform/widgets/particles.h"
#include "ui/end_animations/base_animation.h"

// What the two animations' templates have in common.

namespace Jorvane {

ABAddress EndAnimationSprite(std::string_view alias);

// Covers the screen with a backdrop from `top` to `bottom`, and gives `animation` its background
// and title. Returns the stage: a point in the middle of the screen, about which all is placed.
SceneObject& BuildOverlay(BaseAnimation& animation, Color top, Color bottom);

// A line or two of centred white text whose top edge is `y` above the middle of the stage.
Label& OverlayText(SceneObject& stage, std::string name, float y, float size);

// Throws these sprites of the animations' bundle from the object's rectangle.
void Scatter(SceneObject& source, std::initializer_list<const char*> aliases,
             Particles::Emission emission);

}  // namespace Jorvane
