#pragma once

#include <string>

#include "content/localization/localized_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Jorvane {

// One statistic: its localized name, and its value with the suffix.
class StatisticRow : public Component {
 public:
  // The title is the text of "JV_UserStatistic_" + `itemName`. A debug row is grey.
  void Init(const std::string& itemName, const std::string& value, bool debugStat);
  // Every other row is lightly shaded; `index` counts from 0.
  void Shade(int index);

  Ref<LocalizedText> localizedName;
  Ref<Label> txtValue;
  Ref<Image> backImage;
};

SceneObject& StatisticRowTemplate(SceneObject& parent);

}  // namespace Jorvane
