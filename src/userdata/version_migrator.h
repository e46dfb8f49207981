#pragma once

#include <string>

namespace Jorvane {

// The preference entry that is 1 while a game of this mode waits to be continued.
std::string GetGameModePendingAlias(int gameModeIndex);

// Brings over what older versions stored elsewhere. Runs right after the user data is loaded.
namespace JV_VersionMigrator {

// Acts in the first launch after an update from a framework older than 1.1.0.
void CheckSDKVersion();
// Turns the event counts of the old "Analytics" file into preference entries.
void MigrateAnalyticsLocalFileToPreferences();
// Turns the one pending-game index into the entry of its mode.
void MigrateGamePendingPreferences();
// Language files never needed migrating.
inline bool LoadLanguageFile() {
  return true;
}

}  // namespace JV_VersionMigrator
}  // namespace Jorvane
