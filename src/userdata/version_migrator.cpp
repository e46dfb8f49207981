/*
 * Carries values kept by older versions into preference entries. The event counts come from a
 * local file, behind a version check; the pending-game index is moved from one shared key to a key
 * for its mode.
 */
#include "userdata/version_migrator.h"

#include <map>

#include "core/files/json_object_local_file.h"
#include "core/log/debug.h"
#include "platform/engine/preferences.h"
#include "userdata/user_data.h"

namespace Jorvane {

std::string GetGameModePendingAlias(int gameModeIndex) {
  return fmt::format("GameModePending_{}", gameModeIndex);
}

void JV_VersionMigrator::CheckSDKVersion() {
  if (*UserData::preferences().LastSDKVersionSemantic < "1.1.0") {
    MigrateAnalyticsLocalFileToPreferences();
  }
}

void JV_VersionMigrator::MigrateAnalyticsLocalFileToPreferences() {
  try {
    JsonObjectLocalFile<std::map<std::string, int>> file("Analytics", /*base64Enc=*/true);
    if (!file.Exists()) return;
    // An event "Start" counted 3 times becomes "Start_TimesSent" = 3.
    for (const auto& [event, count] : file.Load()) Preferences::SetInt(event + "_TimesSent", count);
  } catch (const std::exception& error) {
    Debug::LogError("Exception occured when trying to load Analytics local file json");
    Debug::LogException(error, ExceptionSource::JV);
  }
}

void JV_VersionMigrator::MigrateGamePendingPreferences() {
  const std::string key = "GamePendingIndex";
  if (!Preferences::HasKey(key)) return;
  const int index = Preferences::GetInt(key, 0);
  // With the old key gone, a second run returns early. An index of 2 sets GameModePending_2 to 1;
  // 0 or less sets nothing.
  Preferences::DeleteKey(key);
  if (index > 0) Preferences::SetInt(GetGameModePendingAlias(index), 1);
}

}  // namespace Jorvane
