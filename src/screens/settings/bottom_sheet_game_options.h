#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/localization_key_group.h"
#include "core/options/option_assets.h"
#include "ui/dialogs/confirmation_option.h"
#include "ui/options/option_rows.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

// The sheet of options: a row for each option asset it is given, and whatever rows its caller adds.
// Every change is stored at once; closing stores each row again, and when a change shows only in a
// new game, offers a new one at the table.
class JV_BottomSheetGameOptions : public Component {
 public:
  using ChangeNotice = std::function<void(const std::string& optionName)>;

  using OptionAssets = std::vector<std::shared_ptr<JV_GameOptionAsset>>;

  // Without option assets, the sheet is empty until the caller adds rows.
  JV_BottomSheetGameOptions& Prompt(const LocalizationKeyGroup& titleKey,
                                    std::optional<OptionAssets> gameOptions,
                                    ChangeNotice OnGameOptionChanged);

  JV_OptionBoolGO& CreateOptionToggle(JV_GameOptionScriptableBool& option);
  // `option` must outlive the sheet.
  JV_OptionBoolGO& CreateOptionToggle(IGameOption<bool>& option,
                                      JV_OptionBoolGO::Notice onOptionChanged,
                                      JV_OptionBoolGO::ValueAction onOptionValueChanged);
  JV_OptionSliderGO& CreateOptionSlider(JV_GameOptionScriptableInteger& option);
  JV_OptionListGO& CreateOptionList(IGameOptionList& option);
  // Keeps an option that lives only for this sheet.
  template <typename Option>
  Option& Adopt(std::unique_ptr<Option> option) {
    Option& kept = *option;
    adopted_.push_back(std::shared_ptr<void>(std::move(option)));
    return kept;
  }

  void OnAnyGameOptionChanged(const std::string& optionName);
  void OnSaveClicked();
  // The sheet may be gone by the time the player answers.
  static void OnRestartConfirmationComplete(ConfirmationOption result);

  bool requestNewGame() const { return requestNewGame_; }

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Template optionToggleTemplate = OptionToggleTemplate;
  Template optionSliderTemplate = OptionSliderTemplate;
  Template optionListTemplate = OptionListTemplate;
  Ref<SceneObject> optionsParent;
  std::vector<Ref<ISaveable>> saveableOptions;  // in the order created

 private:
  void CreateOptions();
  JV_GameOptionAsset* FindOption(const std::string& optionName) const;

  std::optional<OptionAssets> gameOptions_;
  ChangeNotice OnGameOptionChanged_;
  bool savingOptions_ = false;
  bool requestNewGame_ = false;
  std::vector<std::shared_ptr<void>> adopted_;
};

SceneObject& GameOptionsSheetTemplate(SceneObject& parent);

}  // namespace Jorvane
