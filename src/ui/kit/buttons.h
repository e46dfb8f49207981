#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/selectable.h"
#include "ui/kit/style.h"

namespace Jorvane {
class LocalizedButton;
}

namespace Jorvane::kit {

enum class ButtonLook {
  // On a light surface: the main action, another action, and a way out.
  Primary,
  Secondary,
  Quiet,
  // On a dark one.
  Light,
  Glass,
};

// The room on either side of a text button's caption.
inline constexpr float kButtonInset = Space::Large;

// A pill with a caption.
LocalizedButton& TextButton(SceneObject& parent, std::string name, std::string_view key,
                            ButtonLook look = ButtonLook::Primary);
// An icon in the middle of a full touch target. One in the primary colour greys while it is
// disabled.
Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Paint paint);
// Makes a button of anything: a row, a card, a tile.
Button& MakeButton(SceneObject& object);

// Makes a control feel like all the others: its whole rectangle takes hits, it dips while it is
// pressed, ticks when it is clicked and fades while it is disabled. The buttons above have this.
void AddTouchFeedback(Selectable& control);

}  // namespace Jorvane::kit
