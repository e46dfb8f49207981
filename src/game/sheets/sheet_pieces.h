#pragma once

#include "content/localization/localized_button.h"
#include "ui/kit/style.h"

// What several of the table's windows have in common.

namespace Spades {

Jorvane::kit::Paint TeamPaint(int team);
const char* TeamNameKey(int team);

// Adds a gem and the price of restarting the round to a button's caption.
Jorvane::LocalizedButton& WithRestartPrice(Jorvane::LocalizedButton& button,
                                           Jorvane::kit::Paint paint);

// A patch of green cloth to show cards on.
Jorvane::SceneObject& Felt(Jorvane::SceneObject& parent, float height);

}  // namespace Spades
