/*
 * Edits the display name held in the player's preferences and sends a changed one to PlayFab on
 * Save. Init fills the field from the preferences, and each change of the text refreshes the
 * modified flag, which decides whether Save makes a request at all. Save's result tells the sheet
 * whether it may close.
 */
#include "screens/settings/setting_display_name.h"

#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/kit.h"
#include "userdata/playfab/playfab_exceptions.h"
#include "userdata/playfab/playfab_syncer.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr int kLongestName = 25;

// The pointer cast gives null for other kinds of exception, so they count as a different failure.
bool MeansNameIsTaken(const std::exception& error) {
  const auto* refusal = dynamic_cast<const PlayfabOperationErrorException*>(&error);
  return refusal && refusal->playfabError.Error == sdk::PlayFabErrorCode::NameNotAvailable;
}

Task<ConfirmationOption> AskAboutTakenName() {
  const TaskSource<ConfirmationOption> answer;
  // The callback holds a copy of the source, so the answer can still arrive after this function
  // has returned.
  DialogCanvasController::RequestConfirmationPrompt(
      {.title = "Name already taken",
       .text = "Name already taken",
       .confOptions = ConfirmationOption::Retry | ConfirmationOption::Cancel,
       .responseCallback = [answer](ConfirmationOption option) { answer.SetResult(option); }});
  return answer.GetTask();
}

}  // namespace

void SettingDisplayName::Init() {
  inputField->SetText(UserData::preferences().displayNameV2);
  CheckIfModified();
}

// An empty field counts as unmodified, so closing the sheet then keeps the stored name.
void SettingDisplayName::CheckIfModified() {
  const std::string& name = inputField->Text();
  SetModified(!name.empty() && name != UserData::preferences().displayNameV2);
}

Task<bool> SettingDisplayName::Save() {
  if (!modified()) co_return true;
  try {
    co_await PlayfabSyncer::UpdateUserDisplayName(UserData::preferences(), inputField->Text(),
                                                  /*silent=*/false);
    co_return true;
  } catch (const std::exception& error) {
    // Other failures are only reported: the sheet may close without waiting for the dialog.
    if (!MeansNameIsTaken(error)) {
      DialogCanvasController::RequestConfirmationPrompt(
          {.title = "Something went wrong",
           .text = "Opps, we couldn't update your display name, maybe try again later."});
      co_return true;
    }
  }
  // Asked after the handler, since C++ does not allow co_await inside a catch block. Cancel gives
  // true, so the sheet closes with the old name.
  co_return co_await AskAboutTakenName() != ConfirmationOption::Retry;
}

SceneObject& SettingDisplayNameTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = Card(parent, "SettingDisplayName");
  auto& setting = root.Add<SettingDisplayName>();
  Text(root, "Title", "JV_Settings_DisplayName_Title", Type::Heading);
  setting.inputField = InputField(root, "DisplayName", "JV_Settings_DisplayName_Placeholder");
  setting.inputField->characterLimit = kLongestName;
  setting.inputField->onValueChanged.Subscribe(
      setting, [&setting](const std::string&) { setting.OnValueChanged(); });
  return root;
}

}  // namespace Jorvane
