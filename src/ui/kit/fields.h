#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"

namespace Jorvane::kit {

Slider& SliderField(SceneObject& parent, std::string name);
// The placeholder's label carries a `LocalizedText`.
TextField& InputField(SceneObject& parent, std::string name, std::string_view placeholderKey,
                      int lines = 1);

}  // namespace Jorvane::kit
