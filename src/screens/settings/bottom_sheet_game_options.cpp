/*
 * Shows a row for each game option and saves the rows when the sheet closes. Prompt takes the
 * options and a callback, makes the rows and subscribes to the closing. While the sheet is open,
 * each change goes to the callback and may mark that a new game is needed; on closing,
 * OnSaveClicked saves every row still there and, if that mark is set during play, asks whether to
 * restart.
 */
#include "screens/settings/bottom_sheet_game_options.h"

#include <algorithm>

#include "app/adapter/jorvane_adapter.h"
#include "core/scenes/scene_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/frames.h"
#include "ui/kit/lists.h"

namespace Jorvane {

JV_BottomSheetGameOptions& JV_BottomSheetGameOptions::Prompt(
    const LocalizationKeyGroup& titleKey, std::optional<OptionAssets> gameOptions,
    ChangeNotice OnGameOptionChanged) {
  gameOptions_ = std::move(gameOptions);
  OnGameOptionChanged_ = std::move(OnGameOptionChanged);
  // OnSaveClicked leaves this set, so it has to be reset here or later changes would no longer ask
  // for a new game.
  savingOptions_ = false;
  bottomSheet->SetTitle(titleKey);
  CreateOptions();
  bottomSheet->Show();
  // Closing is what saves here; the sheet gets no save button of its own.
  bottomSheet->Closed.Subscribe(*this, &JV_BottomSheetGameOptions::OnSaveClicked);
  return *this;
}

void JV_BottomSheetGameOptions::CreateOptions() {
  if (!gameOptions_) return;
  // The type of each option decides its row. One that is none of the three kinds gets no row and
  // is passed over.
  for (const auto& asset : *gameOptions_) {
    if (auto* toggle = dynamic_cast<JV_GameOptionScriptableBool*>(asset.get())) {
      CreateOptionToggle(*toggle);
    } else if (auto* slider = dynamic_cast<JV_GameOptionScriptableInteger*>(asset.get())) {
      CreateOptionSlider(*slider);
    } else if (auto* list = dynamic_cast<JV_GameOptionScriptableList*>(asset.get())) {
      CreateOptionList(*list);
    }
  }
}

JV_OptionBoolGO& JV_BottomSheetGameOptions::CreateOptionToggle(
    JV_GameOptionScriptableBool& option) {
  return CreateOptionToggle(option,
                            [this](const std::string& name) { OnAnyGameOptionChanged(name); }, {});
}

JV_OptionBoolGO& JV_BottomSheetGameOptions::CreateOptionToggle(
    IGameOption<bool>& option, JV_OptionBoolGO::Notice onOptionChanged,
    JV_OptionBoolGO::ValueAction onOptionValueChanged) {
  auto& row = Instantiate<JV_OptionBoolGO>(optionToggleTemplate, *optionsParent);
  row.Init(option, std::move(onOptionChanged), std::move(onOptionValueChanged));
  // Each kind of row is also listed here, which is how OnSaveClicked reaches it without knowing
  // its type.
  saveableOptions.emplace_back(row);
  return row;
}

JV_OptionSliderGO& JV_BottomSheetGameOptions::CreateOptionSlider(
    JV_GameOptionScriptableInteger& option) {
  auto& row = Instantiate<JV_OptionSliderGO>(optionSliderTemplate, *optionsParent);
  row.Init(option, [this](const std::string& name) { OnAnyGameOptionChanged(name); }, {});
  saveableOptions.emplace_back(row);
  return row;
}

JV_OptionListGO& JV_BottomSheetGameOptions::CreateOptionList(IGameOptionList& option) {
  auto& row = Instantiate<JV_OptionListGO>(optionListTemplate, *optionsParent);
  row.Init(option, [this](const std::string& name) { OnAnyGameOptionChanged(name); }, {});
  saveableOptions.emplace_back(row);
  return row;
}

// The callback hears of each change, even one reported during saving. Such a late change no longer
// touches requestNewGame_, which is about what the player did while the sheet was open.
void JV_BottomSheetGameOptions::OnAnyGameOptionChanged(const std::string& optionName) {
  if (OnGameOptionChanged_) OnGameOptionChanged_(optionName);
  if (savingOptions_) return;
  if (const JV_GameOptionAsset* option = FindOption(optionName)) {
    // Once set it stays set until saving: one option that applies to new games is enough, and
    // changing it back does not undo this.
    requestNewGame_ = requestNewGame_ || option->AppliedOnNewGame;
  }
}

JV_GameOptionAsset* JV_BottomSheetGameOptions::FindOption(const std::string& optionName) const {
  if (!gameOptions_) return nullptr;
  // Compares by the asset's name and takes the first match. The result is null if no options were
  // given or none has that name.
  const auto found = std::ranges::find(*gameOptions_, optionName, &JV_GameOptionAsset::name);
  return found == gameOptions_->end() ? nullptr : found->get();
}

void JV_BottomSheetGameOptions::OnSaveClicked() {
  // Set before the loop, so that a change reported by a row's Save is not taken for one by the
  // player.
  savingOptions_ = true;
  for (const Ref<ISaveable>& row : saveableOptions) {
    if (row) row->Save();
  }
  // Only a game at the table is running: one left for the home screen takes the options anyway
  // when it is continued or a new one starts.
  if (requestNewGame_ && SceneController::currentScene == GameScene::GamePlay) {
    // The options are already saved when this is asked, so the answer decides only about the
    // restart. The handler is not tied to this sheet, which is closing.
    DialogCanvasController::RequestConfirmationPrompt(
        LocalizationKeyGroup("JV_GameOption_RestartConfirm_Title"),
        LocalizationKeyGroup("JV_GameOption_RestartConfirm_Message"), std::nullopt,
        ConfirmationOption::Yes | ConfirmationOption::No,
        &JV_BottomSheetGameOptions::OnRestartConfirmationComplete, ConfirmationOption::Yes,
        /*smallPopup=*/true, /*applyDefaultColor=*/false,
        /*applyDefaultPlainButtons=*/true);
  }
  // Cleared whether or not the question was asked, so the next opening starts without the mark.
  requestNewGame_ = false;
}

// With an answer other than Yes the running game goes on.
void JV_BottomSheetGameOptions::OnRestartConfirmationComplete(ConfirmationOption result) {
  if (result == ConfirmationOption::Yes) JorvaneAdapter::instance().StartNewGameWithCurrentMode();
}

SceneObject& GameOptionsSheetTemplate(SceneObject& parent) {
  auto sheet = kit::BottomSheet(parent, "GameOptionsSheet", JV_ModalWindowBottomSheetType::MEDIUM);
  auto& options = sheet.root.Add<JV_BottomSheetGameOptions>();
  options.bottomSheet = sheet.window;
  // The rows are added to this list as they are made, so they appear in the order of the options.
  options.optionsParent = kit::ContentList(sheet.body, "Options", kit::Space::Small);
  return sheet.root;
}

}  // namespace Jorvane
