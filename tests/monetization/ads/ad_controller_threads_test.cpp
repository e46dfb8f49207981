/*
 * Repeats each kind of ad for ten rounds while the sample network calls back from a thread of its
 * own, and checks that the answers still arrive and are counted. The test thread runs frames until
 * the expected count or answer shows up, then moves on to the next ad.
 */
#include <thread>

#include "support/ads_fixture.h"

namespace Jorvane {
namespace {

class AdThreadsTest : public AdsTest {
 protected:
  // The network's thread runs on real time, however fast the frames go.
  void RunUntilTold(const std::function<bool()>& done) {
    // Has no time limit: a lost callback shows as a test that does not end.
    while (!done()) {
      std::this_thread::yield();
      RunFrames();
    }
  }
};

TEST_F(AdThreadsTest, CallbacksFromTheNetworksThreadAreAllCountedAndAnswered) {
  constexpr int kRounds = 10;
  Fill(R"(, "callbacksFromThread": true, "videoSeconds": 0.1)");
  Start();
  // Atomic because the network's thread writes it and the test's thread reads it.
  std::atomic<std::thread::id> caller;
  Tracked& owner = AddCanvas();
  JV_AdController::onBannerShownAction.Subscribe(owner,
                                                 [&] { caller = std::this_thread::get_id(); });

  for (int round = 1; round <= kRounds; ++round) {
    Ads().RequestBottomBanner(sdk::Appodeal::kBannerBottom, nullptr);
    RunUntilTold([&] { return Count(Banner, impression) == round; });
    Ads().RequestMrec(100, MrecPlacement::roundEnded, nullptr);
    RunUntilTold([&] { return Count(Mrec, impression) == round; });

    // The callback holds a reference to this local, so the round must not end before the answer
    // has come.
    int answers = 0;
    Ads().RequestInterstitial(InterstitialPlacement::I4, [&] { ++answers; });
    RunUntilTold([&] { return Count(Interstitial, impression) == round; });
    Tap("CloseAd");
    RunUntilTold([&] { return answers == 1; });

    const Task<bool> video = Ads().RequestRewardedVideo();
    // Five times the 0.1 seconds set for a video above, so the reward is due when the ad is
    // closed.
    RunFor(0.5);
    Tap("CloseAd");
    RunUntilTold([&] { return video.IsDone(); });
    EXPECT_TRUE(video.Result());
  }

  EXPECT_NE(caller.load(), std::this_thread::get_id());
  for (const auto adType : {Banner, Mrec, Interstitial, RewardedVideo}) {
    EXPECT_EQ(Count(adType, received), kRounds) << EnumName(adType);
  }
  // Ends the network's thread while the engine that it talks to is still there.
  RestartServices();
}

}  // namespace
}  // namespace Jorvane
