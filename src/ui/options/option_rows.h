#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/localization/localized_text.h"
#include "core/options/game_option.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/toggle.h"

// The rows of the settings sheets: one for each option, bound to the option that stores its value.
// A row stores every change at once and tells its sheet; the sheet stores them all again when it
// closes. Titles come from the option's name: "GM_GameOption_" + name + "_Title", and the entries
// of a list "GM_GameOptions_" + name + "_" + entry.

namespace Jorvane {

// What a settings sheet keeps of each row, to save them all when it closes.
class ISaveable : public Component {
 public:
  virtual void Save() = 0;
};

template <typename T>
class JV_OptionGO : public ISaveable {
 public:
  using Notice = std::function<void(const std::string& optionName)>;
  using ValueAction = std::function<void(const T& value)>;

  // The option must outlive the row. Either action may be empty.
  void Init(IGameOption<T>& option, Notice onOptionModified, ValueAction onOptionValueChanged);
  // Stores the control's value again, and tells of it again.
  void Save() override;
  void OptionModified();

  Ref<LocalizedText> txtTitle;
  Ref<LayoutElement> layoutElement;
  float layoutHeight = 0;  // points
  IGameOption<T>* gameOption = nullptr;
  Notice OnOptionModified;
  ValueAction OnOptionValueChanged;

 protected:
  virtual void SaveValue() = 0;
  virtual void LoadCurrentValue() = 0;
  void SetHeight(float height);

 private:
  // A new language relabels the row, and its choices.
  void OnEnable() override;
  void OnDisable() override;
  void Reload();
};

extern template class JV_OptionGO<bool>;
extern template class JV_OptionGO<int>;
extern template class JV_OptionGO<std::string>;

class JV_OptionBoolGO final : public JV_OptionGO<bool> {
 public:
  Ref<Toggle> toggle;

 protected:
  void SaveValue() override;
  void LoadCurrentValue() override;

 private:
  bool listening_ = false;
};

// For an integer option asset, whose minimum, maximum and step it takes. Each position of the
// slider is a step up from the minimum.
class JV_OptionSliderGO final : public JV_OptionGO<int> {
 public:
  // The value that a position stands for.
  int ValueAt(int position) const;

  Ref<Slider> slider;
  Ref<Label> txtValue;
  int minValue = 0;
  int maxValue = 0;
  int step = 1;

 protected:
  void SaveValue() override;
  void LoadCurrentValue() override;

 private:
  void ShowValue();
};

class JV_OptionListGO final : public JV_OptionGO<std::string> {
 public:
  Ref<Dropdown> dropDown;
  float optionHeight = 0;  // points of height for each choice after the first
  std::vector<std::string> innerOptions;

 protected:
  void SaveValue() override;
  void LoadCurrentValue() override;
};

// Each row is named after its option once it is bound.
SceneObject& OptionToggleTemplate(SceneObject& parent);
SceneObject& OptionSliderTemplate(SceneObject& parent);
SceneObject& OptionListTemplate(SceneObject& parent);

}  // namespace Jorvane
