/*
 * Checks the promotion of other apps and of the game's own features in the banner and MREC slots.
 * Configure() feeds a remote configuration to the controller, ads are then requested as the game
 * would, and the tests look at the promotion views in the scene, the taps that reach listeners and
 * the network's counts. The constructor has already defined one app and started the services, so a
 * test changes just what it needs.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "monetization/ads/ad_slots.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "monetization/cross_promotion/promoted_banner.h"
#include "monetization/cross_promotion/promoted_mrec.h"
#include "platform/sdk/registry.h"
#include "support/ads_fixture.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/images/dynamic_image.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class CrossPromotionTest : public AdsTest {
 protected:
  CrossPromotionTest() {
    Instantiate(AdSlotsTemplate, SceneObject::World());
    // Set before Start(), so that the app is defined from the beginning; a test that wants other
    // definitions overwrites this and calls Configure().
    remote["RCJV_CROSS_PROMOTION_APP_DEFINITION"] =
        R"([{"AppName": "PWK Card Game", "AppBundleName": "example.cards"}])";
    // An app's tap is recorded by its id, a feature's by a fixed word, so that one list shows
    // which item was hit and in what order.
    JV_CrossPromotionController::OnAppClicked.Subscribe(
        [this](const std::string&, const std::string& id) { taps.push_back(id); });
    DialogCanvasController::RaiseShareAppRequest.Subscribe([this] { taps.emplace_back("share"); });
    DialogCanvasController::RaiseCustomizationRequest.Subscribe(
        [this] { taps.emplace_back("customize"); });
    Start();
  }

  static JV_CrossPromotionController& Promotion() {
    return JV_CrossPromotionController::instance();
  }
  // Init() reads the remote values again, which makes this usable after the Start() in the
  // constructor.
  void Configure(std::string ads) {
    remote["RCJV_CROSS_PROMOTION_ADS"] = std::move(ads);
    Promotion().Init();
  }
  // Finds banners and MRECs alike, since both are promotion views. During a fade there can be two
  // at once.
  static std::vector<PromotionView*> Views() {
    return SceneObject::World().GetAllInChildren<PromotionView>();
  }

  std::vector<std::string> taps;
};

TEST_F(CrossPromotionTest, OnlyOtherAppsWithAnIdArePromotedAndARepeatedNameIsSkipped) {
  // The running app's own name, kept as JSON so that dump() quotes and escapes it for the texts
  // below.
  const Json self = sdk::Get<sdk::Device>().Facts().productName;
  remote["RCJV_CROSS_PROMOTION_APP_DEFINITION"] = R"([
      {"AppName": "PWK Card Game", "AppBundleName": "first"},
      {"AppName": "PWK Card Game", "AppBundleName": "second"},
      {"AppName": "No id"}, {"AppBundleName": "self", "AppName": )" +
                                                  self.dump() + "}]";
  // Of these four, "Unknown" has no definition, "No id" has no bundle name and the last is the
  // running app itself, which leaves one eligible app.
  remote["RCJV_CROSS_PROMOTION_MORE_GAMES"] = R"({"MoreGameApps": [{"AppName": "Unknown"},
      {"AppName": "No id"}, {"AppName": "PWK Card Game"}, {"AppName": )" +
                                              self.dump() + "}]}";
  ExpectError("\"PWK Card Game\" is defined more than once");
  Configure(R"({"CrossPromotionAppBanners": [{"AppName": "No id"}],
                "CrossPromotionFeatureBanners": [{"Feature": 1}, {"Feature": 1}]})");

  // Of two definitions with the same name the first one holds.
  EXPECT_EQ(Promotion().GetAppID("PWK Card Game"), "first");
  const auto apps = Promotion().moreGameConfig.eligibleApps();
  ASSERT_THAT(apps, SizeIs(1));
  EXPECT_EQ(apps[0].LocalizedText().key, "JV_CrossPromo_Short_CardGame");
  // The app banner falls away for want of an id and the repeated feature counts once, so one
  // banner is left of three entries.
  EXPECT_THAT(Promotion().CrossPromotionBanners(), SizeIs(1));
}

TEST_F(CrossPromotionTest, ReplacedBannersRotateAndEachTapGoesToTheItemShown) {
  Configure(R"({"BannerDuration": 2, "BannerReplacementCondition": {"ReplacementProbability": 100},
                "CrossPromotionAppBanners": [{"AppName": "PWK Card Game"}],
                "CrossPromotionFeatureBanners": [{"Feature": 0}, {"Feature": 1}]})");
  Ads().RequestBottomBanner(sdk::Appodeal::kBannerBottom, nullptr);
  // Half of the two seconds a banner stays, so that the taps, two seconds apart, fall at seconds
  // 1, 3, 5 and 7, away from the changes, when a single view is up.
  RunFor(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(Views(), SizeIs(1));
    Tap("Promotion");
    RunFor(2);
  }
  // The set drops the repeat and sorts the names, because the order of rotation is not what is
  // tested. Four taps on three items have to end on the item they began with.
  EXPECT_THAT(std::set(taps.begin(), taps.end()),
              ElementsAre("customize", "example.cards", "share"));
  EXPECT_EQ(taps.front(), taps.back());
  // A replaced banner is not requested from the network at all.
  EXPECT_EQ(Count(Banner, requested), 0);

  // A hide in mid-fade takes both views.
  JV_CrossPromotionBannerController::instance()->Show();
  Ads().HideBottomBanner();
  EXPECT_THAT(Views(), SizeIs(0));
}

TEST_F(CrossPromotionTest, ABannerIsReplacedOnlyWhileItsConditionHolds) {
  // The probability is 100, so nothing but the unmet condition can keep the promotion away. The
  // request then goes to the network, which is counted below.
  Configure(R"({"BannerReplacementCondition": {"ReplacementProbability": 100,
                  "Condition": {"Type": "GAMESTAT", "Param": "GamesPlayed", "ValueStr": "1"}},
                "CrossPromotionFeatureBanners": [{"Feature": 0}]})");
  Ads().RequestBottomBanner(sdk::Appodeal::kBannerBottom, nullptr);
  RunFor(1);
  EXPECT_THAT(Views(), SizeIs(0));
  EXPECT_EQ(Count(Banner, requested), 1);
  EXPECT_EQ(CountLogged("Banner replacement with CrossPromotion - Condition False"), 1);
}

TEST_F(CrossPromotionTest, AFeaturesIconComesFromStorageOrElseFromTheBundle) {
  Configure(R"({"MrecDuration": 60, "MrecFallback": true,
                "CrossPromotionFeatureMRECs": [{"Feature": 1}]})");
  Serve("ads.json", "{}");
  // Requests the MREC anew on each call, so that the icon is looked up again. The reference
  // belongs to the view now in the scene and should not be kept beyond the next request.
  const auto iconShown = [&]() -> JV_DynamicImage& {
    Ads().RequestMrec(300, MrecPlacement::gameEnded, nullptr);
    RunFor(2);
    return *SceneObject::World().GetInChildren<JV_CrossPromotionMrec>()->AppIcon;
  };
  // Storage has no such file yet, so the sprite is the bundled one.
  EXPECT_EQ(iconShown().imageAb->imgReference().GetSprite()->name, "CtaPwkMrec_Icon_Share");

  // The name in storage ends in the short name of the running app, so each app can have an icon of
  // its own.
  const std::string file =
      "CtaPwkMrec_Icon_Share_" + ShortNameOf(sdk::Get<sdk::Device>().Facts().productName);
  Serve("storage/CrossPromotion/" + file + ".png",
        ReadFile(CurrentHost().packageFolder / "icon.png"));
  // Called for its effect: the downloaded icon leaves a .dat file in the cache.
  iconShown();
  EXPECT_TRUE(exists(DataFolder() / "jv_cache" / (file + ".dat")));
}

// The lookup of the icon in storage fails, as it does for a feature with none, after the MREC has
// gone: nobody is left to care, and nothing is reported.
TEST_F(CrossPromotionTest, AFeatureMrecThatGoesBeforeItsIconIsLookedUpLeavesNoError) {
  Configure(R"({"MrecDuration": 60, "MrecFallback": true,
                "CrossPromotionFeatureMRECs": [{"Feature": 1}]})");
  Serve("ads.json", "{}");
  Ads().RequestMrec(300, MrecPlacement::gameEnded, nullptr);
  // Stops as soon as the view exists, so that the hide comes ahead of the lookup's answer; the two
  // seconds after it give the failure time to arrive.
  RunUntil([] { return !Views().empty(); });
  Ads().HideMrec();
  RunFor(2);
  EXPECT_THAT(Views(), SizeIs(0));
}

TEST_F(CrossPromotionTest, AnMrecPlacedInPixelsStandsWhereItsCanvasUnitsSay) {
  Configure(R"({"MrecDuration": 60, "CrossPromotionFeatureMRECs": [{"Feature": 0}]})");
  auto& mrecs = *JV_CrossPromotionMrecController::instance();
  const float scale = ScaleFactorManager::scaleFactor();
  mrecs.Show(40, 300);
  RunFor(1);
  ASSERT_THAT(Views(), SizeIs(1));
  const Vec2 placed = Views().front()->Object().Rect().AnchoredPosition();
  // The two coordinates are converted differently: x is multiplied by the DPI ratio before the
  // canvas scale divides it, while y is in pixels already and is just divided and negated. At a
  // scale of 2.75, 300 becomes about -109.1.
  EXPECT_FLOAT_EQ(placed.x, DPIManager::DPI_Ratio() * 40 / scale);
  EXPECT_FLOAT_EQ(placed.y, -300 / scale);
}

}  // namespace
}  // namespace Jorvane
