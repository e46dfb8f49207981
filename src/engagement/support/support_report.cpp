/*
 * Gathers facts about the app, the device and the player into one plain text and mails it to
 * support. The text is built anew for each mail, so it holds the failures logged up to that
 * moment, and it travels as the single argument of the localized body.
 */
#include "engagement/support/support_report.h"

#include "content/localization/localization_controller.h"
#include "core/common/locale.h"
#include "core/log/debug.h"
#include "core/net/send_mail.h"
#include "core/screen/dpi_manager.h"
#include "core/settings/game_settings.h"
#include "core/versions/version_report.h"
#include "core/versions/versioning_controller.h"
#include "platform/engine/screen.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// The block ends with a line break because the report puts the version text straight after it,
// with no separator of its own.
std::string DescribeDevice() {
  const sdk::DeviceFacts& device = sdk::Get<sdk::Device>().Facts();
  return fmt::format(
      "Device: {}\nDevice Unique Identifier: {}\nScreen DPI: {} / App DPI: {}\nOS Version: {}\n"
      "Language: {}\nCountry: {}\nScreen: {}:{}\n",
      device.model, device.uniqueIdentifier, Screen::Dpi(), DPIManager::dpi(),
      device.operatingSystem, LocalizationCommon::LanguageOfLocale(device.locale),
      Common::CountryTwoLetterISOCode(), Screen::Width(), Screen::Height());
}

// Keeps the log's order. Without failures the result is empty, and the report simply ends after
// its "Logs" heading.
std::string ListFailures() {
  std::vector<std::string> failures;
  for (const Log& entry : Debug::Logs()) {
    if (entry.IsFailure()) failures.push_back(entry.ToString());
  }
  return fmt::to_string(fmt::join(failures, "\n"));
}

}  // namespace

std::string Common::GenerateSupportReport() {
  // Arguments match the placeholders by position, and swapping two strings would still compile but
  // mislabel them. A player without a PWKID gets a blank support number, so the line itself stays.
  return fmt::format(
      "AppName: {}\nApp version: v{}\n{}{}\nSGT: {}\nSupport Number: {}\n\n\nLogs : \n{}",
      JV_GameSettings::Get().gameName(), JV_VersioningController::AppVersion().ToString(),
      DescribeDevice(), GenerateVersionReport(), UserData::userStats().GetSGT(),
      UserData::preferences().PWKID.value_or(""), ListFailures());
}

void SendMailCrossPlatform::SendContactUsEmail(std::string_view email) {
  const LocalizationKeyGroup subject(
      JV_Localization_Key::JV_ContactUs_Subject,
      {JV_GameSettings::Get().gameName(), JV_VersioningController::AppVersion().ToString()});
  const LocalizationKeyGroup body(JV_Localization_Key::JV_ContactUs_Body,
                                  {Common::GenerateSupportReport()});
  SendEmail(email, JV_LocalizationController::GetString(subject),
            JV_LocalizationController::GetString(body));
}

}  // namespace Jorvane
