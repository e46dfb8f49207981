/*
 * Checks how the parts of the user data are stored, reloaded, repaired and migrated, each part
 * having its own file. The usual path is to play, harm or age a file, launch again, and see which
 * parts still hold their mark. The preferences decide how the other files are treated, because the
 * player's identity lives there and their absence means a first launch. Some tests launch twice,
 * since the first launch may write a replacement that the second has to read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/files/json_object_local_file.h"
#include "platform/engine/preferences.h"
#include "platform/formats/nrbf/graph.h"
#include "userdata/player_fixture.h"
#include "userdata/user_data_events.h"
#include "userdata/version_migrator.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

class UserDataFiles : public PlayerFixture {
 protected:
  // Leaves a mark in each of the six files.
  void Play() {
    preferences().RemoveAdsPurchased();
    // The 50 gems of a new player and these 25 make the 75 that Marked() looks for.
    wallet().AddToCurrency("GE", 25, false);
    // Acts as if the balance had been uploaded, so that a later debt must come from the launch
    // under test. The field is set directly and needs the Save below.
    wallet().mainCurrency().amountUnsynced = 0;
    wallet().Save();
    stats().GameCompleted(GameStartedType::VsRobot, 0, 510, 300, true);
    UserData::userLocalization().SaveValue("fr");
    UserData::userOnboarding().RegisterFeatureOnboarded(OnboardingFeature::GAMEPLAY);
    UserData::achievements().UpdateFromTitleData(sdk::GetTitleDataResult{
        {{"Achievements", R"({"Ten":{"matchingStatistic":"GamesWon","threshold":10}})"}}});
  }

  // The files whose mark is still there.
  std::vector<std::string> Marked() {
    // Each mark is a value that a newly created part does not have. The wallet, for example,
    // starts with 50 gems, or with 0 after a loss, but not with 75.
    const std::pair<const char*, bool> marks[] = {
        {"Prefs", preferences().removeAds},
        {"Wallet", wallet().mainCurrency().amount() == 75},
        {"Stats", stats().GetStatValue(UserGameStatisticType::Score, 0) == 510},
        {"Localization", UserData::userLocalization().LoadValue() == "fr"},
        {"Onboarding",
         UserData::userOnboarding().IsPlayerOnboardedWithFeature(OnboardingFeature::GAMEPLAY)},
        {"Achievements", UserData::achievements().items.size() == 1}};
    std::vector<std::string> marked;
    for (const auto& [file, present] : marks) {
      if (present) marked.emplace_back(file);
    }
    return marked;
  }

  // Call this just before a launch, which then logs the two errors announced here. The text
  // contains the file's name, so WasSetAside can tell whose remains it finds.
  void Damage(const std::string& file) {
    WriteFileAtomically(PathOf(file), "what is left of " + file);
    ExpectError("Trying to deserialize");
    ExpectError("The stream has no header");
  }

  // Searches by content, so the name given to the kept copy does not matter. The damaged file's
  // own path is excluded, as finding it there would mean that it was never moved.
  bool WasSetAside(const std::string& file) {
    return std::ranges::any_of(std::filesystem::directory_iterator(PathOf(file).parent_path()),
                               [&](const auto& entry) {
                                 return entry.is_regular_file() && entry.path() != PathOf(file) &&
                                        ReadFile(entry.path()) == "what is left of " + file;
                               });
  }
};

TEST_F(UserDataFiles, ANewPlayerGetsAnIdAndFiftyGemsOnce) {
  const std::string id = preferences().PWKID.value();
  EXPECT_THAT(id,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f-]{16}"));
  EXPECT_TRUE(UserData::userPrefsJustCreated);
  EXPECT_EQ(wallet().mainCurrency().amountUnsynced, 50);
  wallet().RemoveFromCurrency("GE", 30, false);

  Launch();

  EXPECT_FALSE(UserData::userPrefsJustCreated);
  EXPECT_FALSE(UserData::OldUser());
  EXPECT_EQ(preferences().PWKID, id);
  EXPECT_EQ(preferences().SDKInstallVersionSemantic, preferences().SDKVersionSemantic);
  // 50 - 30 = 20 shows that the second launch grants no further gems.
  EXPECT_EQ(wallet().mainCurrency().amount(), 20);
}

TEST_F(UserDataFiles, EveryPartSurvivesARelaunch) {
  Play();
  preferences().CheckNetworkStatus();
  const auto snapshot = [&] {
    // Language and onboarding are not part of this text; the count of marks below covers them.
    return ToJsonText(preferences()) + ToJsonText(wallet()) + ToJsonText(stats()) +
           ToJsonText(UserData::achievements());
  };
  const std::string before = snapshot();

  Launch();

  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(Marked().size(), 6);
}

// The wallet's last member refers to its file object, whose first value refers back to the wallet.
// A reader must therefore cope with a cycle, and the order of the members is part of the stored
// form.
TEST_F(UserDataFiles, APartIsStoredWithItsClassNameAndALinkBackThroughItsFile) {
  const std::string bytes = ReadFile(PathOf("Wallet"));
  const nrbf::Graph graph = nrbf::ParseGraph(bytes);
  const nrbf::Object& root = graph.objects.at(graph.root);
  const nrbf::Object& file = graph.objects.at(std::get<nrbf::ObjectId>(root.values.back()));

  EXPECT_EQ(root.layout->name, "Jorvane.UserDataHelpers.UserWallet");
  EXPECT_THAT(root.layout->memberNames,
              ElementsAre("mainCurrencyIndex", "vCurrencies", "objectFile"));
  EXPECT_THAT(std::string(file.layout->name), testing::StartsWith("Jorvane.ObjectLocalFile`1[["));
  EXPECT_EQ(file.values.front(), nrbf::Value(graph.root));
}

TEST_F(UserDataFiles, TheRecordsInsideAPartKeepTheirOwnClassNames) {
  const std::string bytes = ReadFile(PathOf("Prefs"));
  const nrbf::Graph graph = nrbf::ParseGraph(bytes);
  std::vector<std::string> names;
  for (const auto& [id, object] : graph.objects) {
    // Objects without a class layout have no name to collect.
    if (object.layout) names.emplace_back(object.layout->name);
  }

  EXPECT_THAT(names, testing::IsSupersetOf({"Jorvane.UserDataHelpers.UserPreferences",
                                            "Jorvane.UserDataHelpers.PushNotificationSettings",
                                            "RateOurAppSettings", "Jorvane.SemanticVersion"}));
  EXPECT_THAT(names, testing::Contains(testing::StartsWith("ItemWithHistory`1[[")));
  EXPECT_THAT(names, testing::Contains(testing::StartsWith("HistoryFullItem`1[[")));
}

// A file that is present but unreadable still proves an earlier player, so the other parts are
// kept. The new identity has no balance at the back end, which makes the whole 75 owed although
// nothing was before. The second launch must neither add to that nor replace the identity's new
// file.
TEST_F(UserDataFiles, DamagedPreferencesCostOnlyTheIdentityWhichThenOwesTheGems) {
  Play();
  const auto oldId = preferences().PWKID;
  Damage("Prefs");

  Launch();
  Launch();

  EXPECT_THAT(Marked(),
              ElementsAre("Wallet", "Stats", "Localization", "Onboarding", "Achievements"));
  EXPECT_NE(preferences().PWKID, oldId);
  EXPECT_EQ(wallet().mainCurrency().amountUnsynced, 75);
  EXPECT_TRUE(WasSetAside("Prefs"));
}

// A folder in the place of the preferences can be neither read nor written. The player is still
// the one who has been here, and the run goes on with the preferences that it has.
TEST_F(UserDataFiles, PreferencesThatCannotBeReadOrWrittenCostOnlyThemselves) {
  Play();
  std::filesystem::remove(PathOf("Prefs"));
  std::filesystem::create_directories(PathOf("Prefs") / "in the way");
  ExpectError("Prefs");

  Launch();
  preferences().RemoveAdsPurchased();

  // "Prefs" is here because its mark was set again after the launch; the stored one was deleted
  // with the file.
  EXPECT_THAT(Marked(), ElementsAre("Prefs", "Wallet", "Stats", "Localization", "Onboarding",
                                    "Achievements"));
}

// With no preferences file the other parts start afresh even though their files exist, and the
// wallet gets a new player's 50. The damaged statistics are still kept aside.
TEST_F(UserDataFiles, MissingPreferencesMeanAFirstLaunch) {
  Play();
  std::filesystem::remove(PathOf("Prefs"));
  Damage("Stats");

  Launch();

  EXPECT_THAT(Marked(), testing::IsEmpty());
  EXPECT_EQ(wallet().mainCurrency().amount(), 50);
  EXPECT_TRUE(WasSetAside("Stats"));
}

TEST_F(UserDataFiles, ALostWalletIsEmptyUntilTheBackEndRefillsIt) {
  Play();
  Damage("Wallet");

  Launch();

  EXPECT_THAT(Marked(),
              ElementsAre("Prefs", "Stats", "Localization", "Onboarding", "Achievements"));
  // The loss must not bring the 50 gems of a new player, nor leave a debt that would be uploaded.
  // The back end's 75 then becomes the balance as it stands.
  EXPECT_EQ(wallet().mainCurrency().amount(), 0);
  EXPECT_TRUE(wallet().IsSynced());
  UserData::UpdateUserInventory(sdk::GetUserInventoryResult{{{"GE", 75}}});
  EXPECT_EQ(wallet().mainCurrency().amount(), 75);
  EXPECT_TRUE(WasSetAside("Wallet"));
}

// Clears the fields that an old build did not have and fills the older ones instead. Version 110
// then becomes "1.1.0", the missing network history is rebuilt with its three items, and the
// undefined notification time becomes Afternoon.
TEST_F(UserDataFiles, TheFileOfAnOldBuildIsConvertedAndMigrated) {
  UserPreferences& old = preferences();
  old.AppVersionSemantic = old.SDKVersionSemantic = std::nullopt;
  old.AppInstallVersionSemantic = old.SDKInstallVersionSemantic = std::nullopt;
  old.networkReachabilityHistory.reset();
  old.notificationSettings.notificationPreference = NotificationPreference::Undefined;
  old.AppInstallVersion = "0.9.0";
  old.AppVersion = 110;
  old.SDKVersion = old.SDKInstallVersion = 105;
  old.Save();
  JsonObjectLocalFile<std::map<std::string, int>>("Analytics", true).Save({{"Game_Started", 12}});
  Preferences::SetInt("GamePendingIndex", 2);

  Launch();
  JV_VersionMigrator::CheckSDKVersion();
  JV_VersionMigrator::MigrateGamePendingPreferences();

  EXPECT_EQ(preferences().LastAppVersionSemantic, "1.1.0");
  EXPECT_FALSE(preferences().IsConditionalOverrideApplied());
  EXPECT_EQ(preferences().networkReachabilityHistory->distinctItems.size(), 3);
  EXPECT_EQ(preferences().notificationSettings.notificationPreference,
            NotificationPreference::Afternoon);
  EXPECT_TRUE(UserData::OldUser());
  // Play() was not called here, so the onboarding mark comes from the conversion, which takes an
  // old user as already familiar with the game.
  EXPECT_THAT(Marked(), ElementsAre("Onboarding"));
  EXPECT_EQ(Preferences::GetInt("Game_Started_TimesSent"), 12);
  EXPECT_EQ(Preferences::GetInt("GameModePending_2"), 1);
  EXPECT_FALSE(Preferences::HasKey("GamePendingIndex"));

  // A value other than the stored 12 shows whether the migration runs again, since a second run
  // would put 12 back.
  Preferences::SetInt("Game_Started_TimesSent", 13);
  Launch();
  JV_VersionMigrator::CheckSDKVersion();
  EXPECT_EQ(Preferences::GetInt("Game_Started_TimesSent"), 13);
}

// The limit lies at 1.6.0, and 1.5.9 is still below it. Launching twice checks that the install
// version is kept and not replaced by the running one.
TEST_F(UserDataFiles, TheConditionalDefaultsFollowTheVersionFirstInstalled) {
  for (const auto& [installed, applied] : {std::pair{"1.5.9", false}, {"1.6.0", true}}) {
    preferences().SDKInstallVersionSemantic = SemanticVersion(installed);
    preferences().Save();

    Launch();
    Launch();

    EXPECT_EQ(preferences().SDKInstallVersionSemantic, SemanticVersion(installed));
    EXPECT_EQ(preferences().IsConditionalOverrideApplied(), applied) << installed;
  }
}

using UserDataHub = PlayerFixture;

// Of two items with the same id the later one wins, and an item without an id cannot be looked up.
// An absent answer leaves the catalog as it is.
TEST_F(UserDataHub, TheCatalogIsReplacedByEachAnswer) {
  UserData::UpdateCatalogItems(sdk::GetCatalogItemsResult{{{"old"}}});
  UserData::UpdateCatalogItems(sdk::GetCatalogItemsResult{{{"gems", "A"}, {"gems", "B"}, {""}}});
  UserData::UpdateCatalogItems(std::nullopt);

  EXPECT_EQ(UserData::GetCatalogItemById("gems")->ItemClass, "B");
  EXPECT_EQ(UserData::GetCatalogItemById("old"), nullptr);
  EXPECT_EQ(UserData::GetCatalogItemById(""), nullptr);
}

TEST_F(UserDataHub, ALanguageIsListedOnceAndAppliedWhenChosen) {
  UserLocalization& localization = UserData::userLocalization();
  for (const char* code : {"fr", "en", "fr"}) {
    localization.localeFiles.emplace_back(InternalFileLocation::Resources, LocalizationSource::GAME,
                                          code);
  }
  std::string applied;
  UserDataEvents::OnLanguageSelected.Subscribe(listener, [&](const auto& code) { applied = code; });

  localization.SaveValue("fr");

  // The second "fr" is dropped, and the languages keep the order in which they first appeared.
  EXPECT_THAT(localization.GetListOptions(), ElementsAre("fr", "en"));
  EXPECT_EQ(applied, "fr");
}

}  // namespace
}  // namespace Jorvane
