#include "screens/customization/store_categories.h"

#include "platform/formats/strings.h"

namespace Jorvane {

std::string CategoryLabelKey(const std::string& categoryName) {
  std::string key = "JV_GameOption";
  for (const std::string& word : Split(categoryName, '_')) key += "_" + CapitalizedWord(word);
  return key + "_Title";
}

std::optional<std::string> VariantInEffect(const CustomizationCategory& category) {
  try {
    return category.LoadValue();
  } catch (const std::exception&) {
    // No variant of the category is on the device.
    return std::nullopt;
  }
}

}  // namespace Jorvane
