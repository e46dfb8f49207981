/*
 * Builds the shared layout pieces of the debug pages, so that their margins, row spacing and
 * button height are set in one place.
 */
#include "screens/debug/debug_controls.h"

#include "ui/kit/captions_fit.h"
#include "ui/kit/kit.h"

namespace Jorvane::kit {

SceneObject& DebugPage(SceneObject& parent, std::string name) {
  // The leftover width is halved: a sheet of 400 with content of 360 gives side margins of 20.
  const float side = (SheetWidth() - ContentWidth()) / 2;
  return Column(parent, std::move(name), Space::Small,
                {side, side, Space::Small, Space::Small + UnsafeBottom()});
}

SceneObject& DebugToolRow(SceneObject& parent, std::string name) {
  SceneObject& row = Row(parent, std::move(name), Space::Small);
  row.Add<CaptionsFit>(2 * kButtonInset);
  return row;
}

LocalizedButton& DebugButton(SceneObject& parent, std::string name, std::string_view key) {
  LocalizedButton& button = TextButton(parent, std::move(name), key, ButtonLook::Secondary);
  // Minimum equals preferred and nothing flexes, which asks the layout neither to squeeze nor to
  // stretch the button.
  Wishes(button.Object())
      .SetHeight({.min = kTouchTarget, .preferred = kTouchTarget, .flexible = 0});
  return button;
}

}  // namespace Jorvane::kit
