/*
 * Gives access to the game's settings, loaded once on the first `Get`, and derives lists and names
 * from them. The leaderboard names build on the reset periods that the flags select.
 */
#include "core/settings/game_settings.h"

#include "core/settings/settings_asset.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

const JV_GameSettings& JV_GameSettings::Get() {
  // If loading throws, the static stays uninitialized and the next call tries again.
  static const auto asset = LoadSettingsAsset<JV_GameSettings>("JV_Settings/GameSettings");
  return asset;
}

std::vector<RC_GameEnum> JV_GameSettings::GetEnumValues() {
  std::vector<RC_GameEnum> keys;
  // Only the key is filled in; `value` stays empty.
  for (const auto key : EnumValues<RCJorvaneInternal>()) keys.push_back({.key = EnumName(key)});
  return keys;
}

std::string JV_GameSettings::gameName() const {
  return sdk::Get<sdk::Device>().Facts().productName;
}

std::string JV_GameSettings::Appodeal_AppId() const {
  return std::string(Trim(Appodeal_AppId_Android));
}

std::vector<std::string> JV_GameSettings::GetAllLeaderboards() const {
  std::vector<std::string> names = {EnumName(leaderboardStatistic)};
  for (const StatisticResetPeriods period : ReturnSelectedResetLeaderboardPeriods()) {
    names.push_back(fmt::format("{}_{}", leaderboardStatistic, period));
  }
  return names;
}

std::vector<StatisticResetPeriods> JV_GameSettings::ReturnSelectedResetLeaderboardPeriods() const {
  auto periods = EnumValues<StatisticResetPeriods>();
  // Keeps the periods whose bit is set: flags of 12 leave `Weekly` (4) and `Monthly` (8).
  std::erase_if(periods, [&](auto period) { return !HasFlag(leaderboardResetPeriods, period); });
  return periods;
}

}  // namespace Jorvane
