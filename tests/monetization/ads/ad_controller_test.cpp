/*
 * Drives the ad controller against a sample network and checks what the player would see and what
 * the game is told. The fixture sets remote values, serves faults and runs frames. The results are
 * read back mainly as the objects active in the banner and MREC slots, the counts per ad type and
 * metric, and the order of events in `story`. Tests that need their own percentages write them to
 * `remote` before Start(), so that the first request already meets them.
 */
#include <gmock/gmock.h>

#include "core/scenes/scene_controller.h"
#include "core/screen/scale_factor_manager.h"
#include "engagement/analytics/providers/appsflyer_controller.h"
#include "monetization/ads/ad_slots.h"
#include "support/ads_fixture.h"

namespace Jorvane {
namespace {

using enum InterstitialPlacement;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class AdControllerTest : public AdsTest {
 protected:
  // The slots are put into the scene here, ahead of the Start() that each test calls for itself.
  // Both subscriptions write to the same list as Note(), which is what lets a test compare the
  // order of ad events and of callbacks.
  AdControllerTest() {
    Instantiate(AdSlotsTemplate, SceneObject::World());
    JV_AdController::OnShowingAd.Subscribe([this] { story.emplace_back("showing"); });
    JV_AdController::OnShowingAdFinished.Subscribe([this] { story.emplace_back("finished"); });
  }

  // Keeps the bare pointer until the callback runs, so `what` has to live that long, as the string
  // literals passed here do.
  auto Note(const char* what) {
    return [this, what] { story.emplace_back(what); };
  }

  // What is in the two slots once the network has answered.
  std::vector<std::string> Slots() {
    RunFor(0.1);
    std::vector<std::string> shown;
    // The order of these paths is the order of the result, on which ElementsAre relies. The footer
    // and its placeholder are listed apart: a live banner gives "SampleBanner", "Footer", a
    // replaced one "Footer", "BannerPlaceholder".
    for (const char* path : {"SampleBanner", "AdSlots/LocalBanner/Footer",
                             "AdSlots/LocalBanner/Footer/BannerPlaceholder", "SampleMrec",
                             "AdSlots/LocalMrec/MrecPlaceholder"}) {
      const SceneObject* object = SceneObject::World().Find(path);
      // An object that exists but is switched off, itself or through a parent, does not count as
      // shown.
      if (object && object->IsActiveInScene()) shown.push_back(object->Name());
    }
    return shown;
  }

  // Static and without parameters, so that both requests have the same function pointer type and a
  // test can loop over them in a braced list.
  static void RequestBanner() { Ads().RequestBottomBanner(sdk::Appodeal::kBannerBottom, nullptr); }
  static void RequestMrec() { Ads().RequestMrec(300, MrecPlacement::roundEnded, nullptr); }

  std::vector<std::string> story;
};

TEST_F(AdControllerTest, TheSlotsExcludeEachOtherAndCountEachAdOnce) {
  Start();
  RequestBanner();
  EXPECT_THAT(Slots(), ElementsAre("SampleBanner", "Footer"));
  Tap("SampleAd");
  RequestMrec();
  EXPECT_THAT(Slots(), ElementsAre("SampleMrec"));
  // With no arguments the call brings back the banner that the MREC has displaced. It counts as a
  // new ad, hence two banners against one MREC below.
  Ads().RequestBottomBanner();
  EXPECT_THAT(Slots(), ElementsAre("SampleBanner", "Footer"));

  for (const auto metric : {requested, received, impression}) {
    EXPECT_EQ(Count(Banner, metric), 2);
    EXPECT_EQ(Count(Mrec, metric), 1);
  }
  EXPECT_EQ(Count(Banner, clicked), 1);
}

// The banner is requested last, yet the MREC stays, unlike in the test above where a live banner
// drives it out. The banner's request count of 0 shows that the roll is decided before the network
// is asked.
TEST_F(AdControllerTest, ALostRollShowsThePlaceholderAndLeavesTheOtherSlot) {
  remote["RCJV_ADS_PROBA"] = R"({"Install": {"M2": 100}})";
  Start();
  RequestMrec();
  RequestBanner();
  EXPECT_THAT(Slots(), ElementsAre("Footer", "BannerPlaceholder", "SampleMrec"));
  EXPECT_EQ(Count(Banner, requested), 0);
}

// The slot's position is in screen pixels from the top; the placeholder's canvas counts in points.
TEST_F(AdControllerTest, TheMrecPlaceholderSitsWhereTheWindowAskedForIt) {
  remote["RCJV_ADS_PROBA"] = R"({"Install": {"M2": 0}})";
  Start();
  // The expected position rests on this scale: 330 pixels / 2.75 = 120 points, negative because y
  // grows upwards from the anchor.
  ASSERT_FLOAT_EQ(ScaleFactorManager::scaleFactor(), 2.75f);
  Ads().RequestMrec(330, MrecPlacement::roundEnded, nullptr);
  EXPECT_THAT(Slots(), ElementsAre("MrecPlaceholder"));
  const SceneObject& placeholder = *SceneObject::World().Find("AdSlots/LocalMrec/MrecPlaceholder");
  const Vec2 position = placeholder.Rect().AnchoredPosition();
  EXPECT_FLOAT_EQ(position.x, 0);
  EXPECT_FLOAT_EQ(position.y, -120);
}

TEST_F(AdControllerTest, ABannerHiddenAtAnyMomentStaysHidden) {
  Start();
  // Hides the banner after 0 to 4 frames, so that the hide meets the request at different stages
  // of loading. Slots() then runs on for a moment, in which a late answer could still bring the
  // banner up.
  for (int frames = 0; frames < 5; ++frames) {
    RequestBanner();
    RunFrames(frames);
    Ads().HideBottomBanner();
    EXPECT_THAT(Slots(), IsEmpty()) << frames;
  }
}

TEST_F(AdControllerTest, NoAdFollowsThePlayerOffTheTable) {
  Start();
  for (const auto request : {RequestBanner, RequestMrec}) {
    request();
    // Nothing hides the ad explicitly; the change of scene alone has to empty the slot.
    SceneController::SimulateSceneChange(GameScene::GamePlay, GameScene::GDPR);
    EXPECT_THAT(Slots(), IsEmpty());
  }
}

TEST_F(AdControllerTest, RemovingAdsSwapsLiveOnesForPlaceholdersAndKeepsVideos) {
  Start();
  RequestBanner();
  RunFor(0.1);
  JV_AdController::SetDisplayAds(false);
  EXPECT_THAT(Slots(), ElementsAre("Footer", "BannerPlaceholder"));

  // Removal is final: switching ads on again leaves DisplayAds() false. The interstitial is then
  // answered at once with no "showing" before it, while the video still starts, and does so before
  // anything awaits its task.
  JV_AdController::SetDisplayAds(true);
  EXPECT_FALSE(JV_AdController::DisplayAds());
  Ads().RequestInterstitial(I4, Note("closed"));
  Ads().RequestRewardedVideo();
  EXPECT_THAT(story, ElementsAre("closed", "showing"));
}

TEST_F(AdControllerTest, ThePercentagesFallBackFromTheSegmentToInstallToFixedOnes) {
  UserData::userStats().SetPlayerLifecycle(PWK_Lifecycle::User_M1);
  Start();
  // The first table has both segments and the player's own gives 2; the second has Install alone
  // and gives 1; an object with neither falls back to the fixed 20.
  const struct {
    const char* table;
    int I3;
  } cases[] = {{R"({"Install": {"I3": 1}, "User_M1": {"I3": 2}})", 2},
               {R"({"Install": {"I3": 1}})", 1},
               {"{}", 20},
               {"null", 20},
               {"", 100}};
  for (const auto& c : cases) {
    remote["RCJV_ADS_PROBA"] = c.table;
    // Makes the running controller read the table again, so one start serves all the cases.
    JV_RemoteConfigController::OnFetchActivated.Raise();
    EXPECT_EQ(Ads().adProbabilities().I3, c.I3) << c.table;
  }
  // Comparing two bools with > holds only for true against false: 100 has to succeed and 0 has to
  // fail. The roll is random, so it is repeated to catch a slip at either end of the range.
  for (int i = 0; i < 500; ++i)
    ASSERT_TRUE(Ads().CheckProbability(100) > Ads().CheckProbability(0));
}

TEST_F(AdControllerTest, AttributionThatCameBeforeTheStartIsForwardedAsJsonText) {
  JV_AdController::SetDisplayAds(false);
  Ads();
  // Raised before Start(), so the values have to be kept until the network can take them.
  // "untracked" is missing from the filters expected below: keys the controller does not know are
  // not passed on.
  JV_AppsflyerController::OnConversionDataSuccessAction.Raise(
      Json{{"af_status", "Organic"}, {"is_first_launch", true}, {"untracked", 1}});
  Start();

  Json filters;
  for (const Json& call : CallsTo("ads")) {
    const Json& args = call["args"];
    if (call["call"] == "initialize") EXPECT_EQ(args["adTypes"], 128);
    if (call["call"] == "setCustomFilter") filters[args["name"].get<std::string>()] = args["value"];
  }
  // Attribution values arrive as JSON text, so the string keeps its quotes and the boolean becomes
  // "true". The segments and the persona are passed as plain strings.
  EXPECT_EQ(filters, (Json{{"af_status", "\"Organic\""},
                           {"is_first_launch", "true"},
                           {"PWK_Lifecycle_Segment", "Install"},
                           {"PWK_Engagement_Segment", "Not_Engaged"},
                           {"PWK_Main_Persona", "Default"}}));
}

TEST_F(AdControllerTest, OverlappingRequestsAreEachAnsweredOnce) {
  Start();
  Ads().RequestInterstitial(I2, Note("first"));
  RunFor(0.1);
  // Arrives while the first ad is on screen. It is neither shown nor answered yet, whereas a video
  // requested at that moment is cancelled straight away.
  Ads().RequestInterstitial(I3, Note("second"));
  EXPECT_THROW(Await(Ads().RequestRewardedVideo()), AdCancelled);
  RunFor(1);
  EXPECT_THAT(story, ElementsAre("showing"));

  Tap("CloseAd");
  RunFor(1);
  // Closing the one ad answers both requests, in the order they were made, and a single impression
  // is counted.
  EXPECT_THAT(story, ElementsAre("showing", "finished", "first", "second"));
  EXPECT_EQ(Count(Interstitial, impression), 1);
}

TEST_F(AdControllerTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
  Start();
  // The sample video's length lies between the two times: closing after 6 seconds earns the
  // reward, closing after 4 does not.
  for (const auto& [seconds, earned] : {std::pair(6, true), std::pair(4, false)}) {
    const Task<bool> video = Ads().RequestRewardedVideo();
    RunFor(seconds);
    Tap("CloseAd");
    EXPECT_EQ(Await(video), earned);
  }
}

TEST_F(AdControllerTest, AFailingHangingOrAbsentNetworkStillAnswers) {
  Start();
  ExpectError("Interstitial: Canceled due to failed to show");
  // A callable rather than a task, because ThrowsMessage has to run the code itself to catch what
  // it throws.
  const auto watch = [this] { Await(Ads().RequestRewardedVideo(), 10); };
  for (const char* fault : {"fail", "hang"}) {
    // The doubled braces are fmt's escapes; the first round serves {"ads": {"fail": true}}. A
    // network that hangs never reports back, so the controller has to give up by itself within the
    // 10 seconds run below.
    Serve("faults.json", fmt::format(R"({{"ads": {{"{}": true}}}})", fault));
    story.clear();
    Ads().RequestInterstitial(I4, Note("closed"));
    RunFor(10);
    EXPECT_THAT(story, ElementsAre("showing", "finished", "closed"));
    EXPECT_THAT(watch, ThrowsMessage<AdCancelled>("RequestRewardedVideo: failed to show"));
  }

  Device().online = false;
  story.clear();
  Ads().RequestInterstitial(I4, Note("closed"));
  // Offline, the answer comes before another frame has run. "finished" is still raised although no
  // "showing" preceded it, so listeners must not expect the two in pairs.
  EXPECT_THAT(story, ElementsAre("finished", "closed"));
  EXPECT_THAT(watch, ThrowsMessage<AdCancelled>("RequestRewardedVideo: cannot be shown"));
  EXPECT_EQ(SceneObject::World().Find("SampleFullScreenAd"), nullptr);
}

}  // namespace
}  // namespace Jorvane
