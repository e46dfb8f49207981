/*
 * Drives the customization service from a store given as JSON to the look in effect, with a
 * backend fixture supplying the downloads. The fixture hands out `store` as the remote value, so a
 * test sets it before LoadConfig or Initialize reads it. Apply then takes a selection through
 * download, preference, announcement and reload, and callbacks note the last two in one list,
 * `events`. Preferences hold what was chosen, while Chosen and GetAssetBundleCurrentTheme tell
 * what applies, and the two differ when a download is absent.
 */
#include "monetization/customization/customization_controller.h"

#include <functional>

#include <gmock/gmock.h>

#include "app/wiring/wiring.h"
#include "content/bundles/asset_bundle_manager.h"
#include "content/downloads/remote_bundle_manager.h"
#include "content/localization/localization_controller.h"
#include "core/remote_config/remote_config.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/preferences.h"
#include "support/backend_fixture.h"
#include "support/bundles.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shipped content: backgrounds and card backs with their defaults in the package.
constexpr char kStore[] = R"({
  "Backgrounds": {"BundleName": "backgrounds", "DefaultVariantName": "Default",
    "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby"}, {"VariantName": "Walnut"}]},
  "CustomPieces": {"BundleName": "cardbacks", "DefaultVariantName": "Default",
    "Variants": [{"VariantName": "Default"}, {"VariantName": "Royal"}]}})";

class CustomizationServiceTest : public BackendTest {
 protected:
  CustomizationServiceTest() {
    UserData::InitUserData();
    Await(JV_LocalizationController::instance().InitializeService());
    JV_RemoteConfigController::instance();
    // The source reads `store` at each call, so a later assignment takes effect at the next load
    // without setting a new source. A key other than the store's gives an empty string.
    RemoteConfig::SetSource({[this](const std::string& key) {
      return key == "RCJV_CUSTOM_STORE_CONFIG" ? store : "";
    }});
    // Announcements go into the same list as the reloads that Follow records, so one ElementsAre
    // can check how the two interleave.
    JV_CustomizationController::OnCustomizationOptionModified.Subscribe(
        [this](const std::string& name) { events.push_back("announce " + name); });
    DialogCanvasController::RaiseConfirmationPromptRequest.Subscribe(
        [this](const ConfirmationRequest& request) { prompts.push_back(request); });
  }

  static JV_CustomizationController& Service() { return JV_CustomizationController::instance(); }
  void Start(std::string config = kStore) {
    store = std::move(config);
    Await(Service().Initialize());
  }
  // Records each reload of the bundle as it happens.
  void Follow(const std::string& bundle) {
    // The callback keeps its own copy of the name, since the parameter is a reference that may be
    // gone by the time the bundle reloads. Following adds no event by itself.
    const BundleListener listener{&SceneObject::World().AddChild(bundle), {}, [this, bundle] {
                                    events.push_back("reload " + bundle);
                                  }};
    AssetBundleManager::GetAssetBundle(bundle)->LoadAsset<Sprite>("Background", listener);
  }
  void Apply(JV_CustomizationController::Selection selection) {
    Await(Service().ApplyCustomizationSelection(std::move(selection)));
  }
  // Looks the category up by its bundle name and gives the value in effect, not the stored
  // preference: after a failed download the preference says "Ruby" while this still says
  // "Default".
  static std::string Chosen(const std::string& category) {
    return Service().Config->GetCategory(category)->LoadValue();
  }

  std::string store;
  std::vector<std::string> events;
  std::vector<ConfirmationRequest> prompts;
};

TEST_F(CustomizationServiceTest, AValueThatIsNoStoreGivesAnEmptyOne) {
  ExpectError("RCJV_CUSTOM_STORE_CONFIG");
  for (const char* text : {"", "null", "{", R"({"Backgrounds": 5})", "[]"}) {
    store = text;
    Service().LoadConfig();
    EXPECT_THAT(Service().Config->Categories, IsEmpty()) << text;
  }
  // The store ends up empty for all five texts, but the key is logged for three, so two of them
  // pass as no store without an error.
  EXPECT_EQ(CountLogged("RCJV_CUSTOM_STORE_CONFIG"), 3);
}

TEST_F(CustomizationServiceTest, StartUpWaitsForTheDefaultsThatMustBeDownloaded) {
  // "Ruby" is the default of the backgrounds, and a variant of the cards too.
  Serve("storage/assetbundles/android/cards.ruby_md", WriteBundleArchive({}));
  const std::string config = R"({
    "Backgrounds": {"BundleName": "backgrounds", "DefaultVariantName": "Ruby",
      "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby"}]},
    "AdditionalCustomPieces": {"BundleName": "cards", "DefaultVariantName": "Default",
      "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby"}, {"VariantName": "Bold"}]}})";

  store = "{}";
  // With no categories there is nothing to fetch, so the task is finished on return, before a
  // single frame has run.
  EXPECT_TRUE(Service().Initialize().IsDone());
  EXPECT_THAT(Service().Config->Categories, IsEmpty());

  store = config;
  const Task<> startUp = Service().Initialize();
  // A task still waiting after five frames shows that start-up holds for the download instead of
  // leaving it to run behind.
  RunFrames(5);
  EXPECT_FALSE(startUp.IsDone());
  Await(startUp);
  EXPECT_TRUE(exists(DownloadPath("backgrounds.ruby_md")));
  // A default's name counts beyond its own category: the cards default to "Default", yet their
  // "Ruby" is fetched because the backgrounds default to it. "Bold" is the default of neither and
  // is not fetched.
  EXPECT_TRUE(exists(DownloadPath("cards.ruby_md")));
  EXPECT_FALSE(exists(DownloadPath("cards.bold_md")));
  EXPECT_EQ(Chosen("backgrounds"), "Ruby");
}

TEST_F(CustomizationServiceTest, OfflineStartUpGoesOnWithoutTheDefaults) {
  Device().online = false;
  store = R"({"Backgrounds": {"BundleName": "backgrounds", "DefaultVariantName": "Ruby",
      "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby"}]}})";
  Await(Service().Initialize(), 3);
  EXPECT_FALSE(exists(DownloadPath("backgrounds.ruby_md")));
  // The configured default is "Ruby", but it is not on the device, so the value falls back to
  // "Default".
  EXPECT_EQ(Chosen("backgrounds"), "Default");
}

TEST_F(CustomizationServiceTest, ThumbnailsComeOnceAndAWaitForADroppedDownloadEnds) {
  Start();
  bool called = false;
  // Behind a running download, the thumbnails wait, until the store is closed.
  Service().RequestProductDownload(Service().Config->Backgrounds->GetProduct("Walnut"));
  const Task<> closed = Service().PreloadThumbnails([&] { called = true; });
  RunFrames(5);
  EXPECT_FALSE(closed.IsDone());
  // Dropping the queue must also release whoever waits on it. The preload then ends early, but
  // still calls its callback.
  Service().ClearDownloadQueue();
  Await(closed);
  EXPECT_TRUE(called);
  EXPECT_EQ(Service().loadedThumbnails.size(), 2);  // the two defaults, which ship

  Await(Service().PreloadThumbnails());
  // Three backgrounds and two card backs make five. The preload that ended early does not count as
  // complete, so this one adds the three that were left.
  EXPECT_EQ(Service().loadedThumbnails.size(), 5);
  EXPECT_THAT(Service().loadedThumbnails,
              testing::UnorderedElementsAreArray(Service().AllThumbnails()));
  // Taken once everything is loaded, so an equal count afterwards means that another preload
  // starts no reload.
  const int reloads = CountLogged("Reload Started");
  Await(Service().PreloadThumbnails());
  EXPECT_EQ(CountLogged("Reload Started"), reloads);
}

TEST_F(CustomizationServiceTest, ASelectionIsFetchedThenStoredAnnouncedAndReloadedInOrder) {
  Start();
  Follow("backgrounds");
  Follow("cardbacks");
  const SpritePtr before = AssetBundleManager::LoadAsset<Sprite>({"backgrounds", "Background"});

  // A selection may name a category by its key, "Backgrounds", or by its bundle, "cardbacks". What
  // is announced and stored is the bundle name in both cases.
  Apply({{"Backgrounds", "Ruby"}, {"cardbacks", "Royal"}});
  // Each category is announced and reloaded before the next one begins, so at the first
  // announcement the card backs have not been reloaded yet.
  EXPECT_THAT(events, ElementsAre("announce backgrounds", "reload backgrounds",
                                  "announce cardbacks", "reload cardbacks"));
  EXPECT_EQ(Preferences::GetString("backgrounds"), "Ruby");
  EXPECT_EQ(Preferences::GetString("cardbacks"), "Royal");
  EXPECT_NE(AssetBundleManager::LoadAsset<Sprite>({"backgrounds", "Background"}), before);
  EXPECT_THAT(prompts, IsEmpty());
}

TEST_F(CustomizationServiceTest, OfflineASelectionThatNeedsADownloadSaysSoAndChangesNothing) {
  Start();
  // Royal is on the device and Ruby is not, so only half of the selection could be applied.
  Download("cardbacks.royal_md");
  Device().online = false;
  Apply({{"cardbacks", "Royal"}, {"backgrounds", "Ruby"}});
  ASSERT_EQ(prompts.size(), 1);
  EXPECT_EQ(prompts[0].title, "Something went wrong");
  EXPECT_EQ(prompts[0].text,
            "Your choice could not be downloaded. Check your internet connection "
            "and try again.");
  EXPECT_EQ(prompts[0].confOptions, ConfirmationOption::OK);
  EXPECT_THAT(events, IsEmpty());
  // The refusal covers the whole selection: Royal, which needed no network, is not stored either.
  EXPECT_FALSE(Preferences::HasKey("cardbacks") || Preferences::HasKey("backgrounds"));

  // What is on the device needs no network.
  Apply({{"cardbacks", "Royal"}});
  EXPECT_EQ(Chosen("cardbacks"), "Royal");
}

TEST_F(CustomizationServiceTest, AFailedDownloadEndsTheSaveAndTheOldLookStays) {
  ExpectError("storage is unavailable");
  ExpectError("An exception occured during backgrounds.ruby download");
  // The fault can be in place before Start because both defaults ship in the package and need no
  // download.
  Serve("faults.json", R"({"storage": {"fail": true}})");
  Start();
  Follow("backgrounds");
  Apply({{"backgrounds", "Ruby"}});
  // Unlike the offline case, the choice is stored, announced and reloaded although its file never
  // came. Only the value in effect stays at "Default".
  EXPECT_EQ(Preferences::GetString("backgrounds"), "Ruby");
  EXPECT_EQ(Chosen("backgrounds"), "Default");
  EXPECT_THAT(events, ElementsAre("announce backgrounds", "reload backgrounds"));

  // It is fetched when the choice is made again.
  Serve("faults.json", "{}");
  // The preference already says "Ruby" here, so skipping a choice that equals the stored one would
  // mean that it is never fetched.
  Apply({{"backgrounds", "Ruby"}});
  EXPECT_EQ(Chosen("backgrounds"), "Ruby");
}

TEST_F(CustomizationServiceTest, OnlyTheExactNamesOfSoundOptionsTakeTheSoundPath) {
  // Doubled braces come out of fmt as single ones and the lone {} takes the bundle name, so the
  // two stores built below differ only in how that name is spelled.
  const auto sounds = [](std::string_view name) {
    return fmt::format(R"({{"SndBackgrounds": {{"BundleName": "{}", "DefaultVariantName": "Default",
        "Variants": [{{"VariantName": "Default"}}, {{"VariantName": "Off"}}]}},
      "CustomPieces": {{"BundleName": "notificationPreference", "DefaultVariantName": "Morning",
        "Variants": [{{"VariantName": "Morning"}}]}}}})",
                       name);
  };
  Download("notificationpreference.morning_md", {});
  std::vector<std::string> soundReloads;
  // The list is handed to the task, whose frame keeps its arguments but not a lambda's captures.
  const auto noteReload = [](std::vector<std::string>& reloads, std::string name) -> Task<> {
    reloads.push_back(std::move(name));
    co_return;
  };
  // bind_front stores copies of its arguments; std::ref makes each call write into the list that
  // the test checks.
  Service().SetSoundBundleReloader(std::bind_front(noteReload, std::ref(soundReloads)));

  Start(sounds("sndbackground"));
  Apply({{"sndbackground", "Off"}, {"notificationPreference", "Morning"}});
  // Only sndbackground reaches the reloader. notificationPreference is announced but reloads
  // nothing, and neither of them starts an ordinary bundle reload.
  EXPECT_THAT(soundReloads, ElementsAre("sndbackground"));
  EXPECT_THAT(events, ElementsAre("announce sndbackground", "announce notificationPreference"));
  EXPECT_EQ(CountLogged("Reload Started"), 0);

  Start(sounds("SndBackground"));
  Apply({{"SndBackground", "Default"}});
  // With a capital S the name is just another bundle: the reloader gets no second call, and one
  // ordinary reload starts.
  EXPECT_THAT(soundReloads, ElementsAre("sndbackground"));
  EXPECT_EQ(CountLogged("Reload Started"), 1);
}

TEST_F(CustomizationServiceTest, AChoiceCountsItsSwitchAndSurvivesARelaunch) {
  WireCustomization();
  std::map<std::string, std::string> properties;
  JV_AnalyticsManager::OnPropertySentAction.Subscribe(
      [&](JV_ExternalSdks, JV_Analytics_Property property, const std::string& value) {
        properties[EnumName(property)] = value;
      });
  // Position 1 is just behind the opening brace of kStore, so the sound category becomes the first
  // entry, and the comma that ends the inserted text joins it to "Backgrounds".
  Start(std::string(kStore).insert(1, R"("SndBackgrounds": {"BundleName": "sndbackground",
      "DefaultVariantName": "Default", "Variants": [{"VariantName": "Default"},
      {"VariantName": "Off"}]},)"));
  Apply({{"backgrounds", "Walnut"}, {"cardbacks", "Royal"}, {"sndbackground", "Off"}});

  using enum UserGameStatisticType;
  UserStatistics& stats = UserData::userStats();
  for (const auto type : {Background_Switched, Custom_Pieces_Switched, Music_Switched}) {
    EXPECT_EQ(stats.GetStatValue(type, 0), 1) << EnumName(type);
  }
  EXPECT_EQ(properties["Custom_Bkg_Enabled"], "true");
  EXPECT_EQ(properties["Custom_Pieces_Enabled"], "true");
  EXPECT_EQ(properties["Music_Enabled"], "false");
  // The music went the sound way, without loading every clip at once.
  EXPECT_EQ(CountLogged("Reload Started"), 3);
  EXPECT_EQ(AssetBundleManager::GetAssetBundleCurrentTheme("backgrounds"), "Walnut");

  RunFrames();
  // Imitates a relaunch: the preferences in memory are dropped and read again from the file, so
  // the choices expected below must have been written to it by now.
  Preferences::DeleteAll();
  Preferences::Load(DataFolder() / "preferences.json");
  Service().LoadConfig();
  EXPECT_EQ(Chosen("backgrounds"), "Walnut");
  EXPECT_EQ(AssetBundleManager::GetAssetBundleCurrentTheme("cardbacks"), "Royal");
  EXPECT_EQ(AssetBundleManager::GetAssetBundleCurrentTheme("sndbackground"), "Off");

  // Without its download the choice falls back to the package's.
  std::filesystem::remove(DownloadPath("backgrounds.walnut_md"));
  // Nothing is chosen or loaded in between, so the file's presence is checked when the theme is
  // asked for, not remembered from earlier.
  EXPECT_EQ(AssetBundleManager::GetAssetBundleCurrentTheme("backgrounds"), "Default");
}

}  // namespace
}  // namespace Jorvane
