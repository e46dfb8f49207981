#pragma once

#include <string>
#include <string_view>

#include "content/localization/localized_button.h"
#include "platform/engine/scene_object.h"

// The pieces that the console's pages are made of.

namespace Jorvane::kit {

// A page of the console: a column with margins, as wide as the sheet.
SceneObject& DebugPage(SceneObject& parent, std::string name);
// A row of tools that share its width.
SceneObject& DebugToolRow(SceneObject& parent, std::string name);
LocalizedButton& DebugButton(SceneObject& parent, std::string name, std::string_view key);

template <typename Owner, typename Base>
LocalizedButton& DebugButton(SceneObject& parent, std::string name, std::string_view key,
                             Owner& owner, void (Base::*method)()) {
  LocalizedButton& button = DebugButton(parent, std::move(name), key);
  button.onClick.Subscribe(owner, method);
  return button;
}

}  // namespace Jorvane::kit
