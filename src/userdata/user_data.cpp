/*
 * Brings the player's saved parts into memory at start-up, hands them out by reference, and gives
 * a player without an identity a new one. The parts live in one static set of files that the
 * accessors share; until Load has filled it, an accessor throws. InitUserData has to run Load
 * first, because Load finds out whether the preferences are new, and that decides whether the
 * defaults are filled in. Two further methods tie achievements to the statistics.
 */
#include "userdata/user_data.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include "core/log/debug.h"
#include "core/remote_config/keys.h"
#include "core/versions/versioning_controller.h"
#include "platform/engine/random.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

struct Files {
  ObjectLocalFile<UserPreferences> UserPreferencesFile{"Prefs"};
  ObjectLocalFile<UserWallet> UserWalletFile{"Wallet"};
  ObjectLocalFile<UserStatistics> UserStatisticsFile{"Stats"};
  ObjectLocalFile<UserLocalization> UserLocalizationFile{"Localization"};
  ObjectLocalFile<UserOnboarding> UserOnboardingFile{"Onboarding"};
  ObjectLocalFile<UserAchievements> AchievementsFile{"Achievements"};
  // Set by LoadWallet and read by PopulateUserDataWithDefaultValues, which must not overwrite a
  // wallet that outlived its preferences.
  bool walletWasKept = false;
};

// Built at the first call, so it doesn't depend on the order in which the globals of other files
// are set up.
Files& files() {
  static Files files;
  return files;
}

template <typename T>
T& PartOf(ObjectLocalFile<T>& file) {
  if (!file.instance) throw std::logic_error("The user data is not loaded yet");
  return *file.instance;
}

// Returns whether the stored part is the one in use. A file is read even when it is not wanted,
// because reading is what sets a damaged one aside.
template <typename T>
bool LoadOrCreate(ObjectLocalFile<T>& file, bool wanted = true) {
  // Load has to stay the first operand: behind `wanted`, the short circuit would skip the read.
  const bool kept = file.Load() && file.instance && wanted;
  if (!kept) file.instance = std::make_unique<T>();
  // The part points back to its file, which is why the files must keep their address for the whole
  // run.
  file.instance->objectFile = &file;
  return kept;
}

// The previous versions have to be taken before the current ones overwrite them. Where no semantic
// version is stored, the old integer one is converted in its place.
void RecordLaunchVersions(UserPreferences& preferences, bool isNew) {
  const auto stored = [](const std::optional<SemanticVersion>& version, int legacy) {
    return version.value_or(SemanticVersion::ConvertLegacyIntegerVersion(legacy));
  };
  const SemanticVersion app = JV_VersioningController::AppVersion();
  const SemanticVersion sdk = JV_VersioningController::SDKVersion();
  // A first launch counts as no update.
  preferences.LastAppVersionSemantic =
      isNew ? app : stored(preferences.AppVersionSemantic, preferences.AppVersion);
  preferences.LastSDKVersionSemantic =
      isNew ? sdk : stored(preferences.SDKVersionSemantic, preferences.SDKVersion);
  preferences.AppVersionSemantic = app;
  preferences.SDKVersionSemantic = sdk;
  preferences.SDKInstallVersionSemantic =
      stored(preferences.SDKInstallVersionSemantic, preferences.SDKInstallVersion);
}

// The built-in default, never the fetched value.
VirtualCurrency DefaultCurrency() {
  return FromJsonText<VirtualCurrency>(GetStringValue(RCJorvaneInternal::RCJV_Currency_Default));
}

// A random UUID, of version 4.
std::string NewUuid() {
  std::array<std::uint8_t, 16> bytes{};
  Random::SecureBytes(bytes);
  // The high half of byte 6 becomes 4, the version, and the top two bits of byte 8 become 10, the
  // variant. So 0xAB turns into 0x4B in byte 6, and 0xFF into 0xBF in byte 8.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;
  bytes[8] = (bytes[8] & 0x3F) | 0x80;
  std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
  // Going from the back keeps the earlier positions valid, and the 32 digits end up in groups of
  // 8-4-4-4-12.
  for (const int at : {20, 16, 12, 8}) text.insert(at, "-");
  return text;
}

void LoadWallet(bool wanted) {
  const bool kept = LoadOrCreate(files().UserWalletFile, wanted);
  std::vector<VirtualCurrency>& currencies = UserData::wallet().vCurrencies;
  // Taken before the list is refilled below, so a stored wallet without currencies doesn't count
  // as kept.
  files().walletWasKept = kept && !currencies.empty();
  if (currencies.empty()) {
    // Empty, so that the back end's balance refills it and nothing is counted twice.
    const VirtualCurrency gems = DefaultCurrency();
    currencies.emplace_back(gems.vcName, gems.shortCode);
  }
}

}  // namespace

// The identity is checked on its own, because stored preferences can lack one too. That case is
// logged, and the player gets a new identity but no default values.
void UserData::InitUserData() {
  Load();
  if (preferences().PWKID.value_or("").empty()) {
    if (!userPrefsJustCreated) {
      Debug::LogException(
          std::runtime_error(
              "PWK id found empty while userPrefs was already created. Re created pwk id"),
          ExceptionSource::JV);
    }
    AssignPWKID();
  }
  if (userPrefsJustCreated) PopulateUserDataWithDefaultValues();
}

void UserData::Load() {
  // Whatever lies in the place of the preferences, even what cannot be read, says that the player
  // has been here before, and that the other parts are theirs.
  std::error_code unknown;
  // This must come before the preferences are read, since a damaged file is set aside by then and
  // would look like a first launch. An error while checking counts as returning, so that doubt
  // never discards the other parts.
  const bool returning =
      std::filesystem::exists(files().UserPreferencesFile.GetAbsolutePath(), unknown) || unknown;
  // True for a damaged file as well as for a missing one; only `returning` tells the two apart.
  userPrefsJustCreated = !LoadOrCreate(files().UserPreferencesFile);
  RecordLaunchVersions(preferences(), userPrefsJustCreated);
  preferences().Save();
  NotificationPreference& timeOfDay = preferences().notificationSettings.notificationPreference;
  if (timeOfDay == NotificationPreference::Undefined) {
    timeOfDay = PushNotificationSettings::defaultPreference;
  }

  LoadWallet(returning);
  LoadOrCreate(files().UserStatisticsFile, returning);
  LoadOrCreate(files().UserLocalizationFile, returning);
  LoadOrCreate(files().UserOnboardingFile, returning);
  if (!LoadOrCreate(files().AchievementsFile, returning)) Debug::Log("Creating User Achievements");

  // These calls wait until all six parts exist, so that one part's OnLoad can reach another
  // through UserData.
  preferences().OnLoad();
  wallet().OnLoad();
  userStats().OnLoad();
  userLocalization().OnLoad();
  userOnboarding().OnLoad();
  achievements().OnLoad();
  Debug::Log("UserData FinishedLoading");
}

void UserData::AssignPWKID() {
  preferences().PWKID = CreateNewUserId();
  preferences().Save();
}

std::string UserData::CreateNewUserId() {
  Debug::Log("Setting unique PWK id");
  const std::string id = NewUuid();
  Debug::Log("Unique PWK Id:" + id);
  return id;
}

void UserData::PopulateUserDataWithDefaultValues() {
  Debug::Log("Populating User Data File with default values");
  // A kept wallet belongs to a player whose preferences were lost, and its gems stay as they are.
  // Otherwise the currency is built anew with the default amount.
  if (!files().walletWasKept) {
    const VirtualCurrency gems = DefaultCurrency();
    wallet().vCurrencies = {{gems.vcName, gems.shortCode}};
    wallet().mainCurrency().SetAmount(gems.amount());
  }
  // The back end has never heard of this identity, so all that the wallet holds is owed to it.
  for (VirtualCurrency& currency : wallet().vCurrencies)
    currency.amountUnsynced = currency.amount();
  wallet().Save();

  preferences().SDKInstallVersionSemantic = preferences().SDKVersionSemantic;
  preferences().Save();
}

// The achievements are the last part that Load creates, so their presence stands for all six. It
// turns true before the OnLoad calls have run.
bool UserData::IsLoaded() {
  return files().AchievementsFile.instance != nullptr;
}
UserPreferences& UserData::preferences() {
  return PartOf(files().UserPreferencesFile);
}
UserWallet& UserData::wallet() {
  return PartOf(files().UserWalletFile);
}
UserStatistics& UserData::userStats() {
  return PartOf(files().UserStatisticsFile);
}
UserLocalization& UserData::userLocalization() {
  return PartOf(files().UserLocalizationFile);
}
UserOnboarding& UserData::userOnboarding() {
  return PartOf(files().UserOnboardingFile);
}
UserAchievements& UserData::achievements() {
  return PartOf(files().AchievementsFile);
}

bool UserData::OldUser() {
  return preferences().AppVersionSemantic != preferences().AppInstallVersionSemantic;
}

void UserData::AddConnectedAchievementToStatistic(const JV_Achievement& achievement,
                                                  UserGameStatisticType matchingStatistic) {
  // The accessor's exception for data that is not loaded yet is caught here too, so a failed
  // connection is logged and the caller carries on.
  try {
    UserStatistic* statistic = userStats().GetUserStatistic(matchingStatistic);
    if (!statistic) throw std::out_of_range(fmt::format("No statistic {}", matchingStatistic));
    if (statistic->AddConnectedAchievement(achievement)) userStats().Save(/*syncNow=*/true);
  } catch (const std::exception& error) {
    Debug::LogHandledException(error);
  }
}

void UserData::AchievementCompleted(const JV_Achievement& achievement) {
  UserDataEvents::OnAchievementCompleted.Raise(achievement);
  userStats().Save(/*syncNow=*/true);
  userStats().SyncPlayerData();
}

}  // namespace Jorvane
