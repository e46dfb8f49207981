/*
 * Decides what fills the banner and MREC slots: the network's ad, a cross-promotion item or the
 * app's own placeholder. A request first records its state as activeLocal, then tries to fill the
 * slot, and then brings in the placeholder, even when the filling threw. Filling has to pass the
 * ads switch and a random draw against remotely configured percentages before cross-promotion, and
 * after it the network, gets its turn. A fill that passes the draw hides the other slot. Scene
 * changes also drive the slots, through the same requests.
 */
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/ads/local_banner.h"
#include "monetization/ads/local_mrec.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "platform/engine/random.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using enum JV_AdActiveState;
using sdk::Appodeal;

// I1, I2 and I5 are not named, so they keep 0 and no draw from 1 upwards passes for them.
constexpr JV_AdProbabilities kFallbackProbabilities{
    .I3 = 20, .I4 = 20, .N1 = 100, .B1 = 100, .M1 = 100, .M2 = 100, .M3 = 100};

struct MrecPlacementInfo {
  const char* name;
  int percentage;
};

// The default table is all zeros, for callers that need just the name. A value outside the enum
// falls through to an empty name and 0 percent.
MrecPlacementInfo Describe(MrecPlacement placement, const JV_AdProbabilities& table = {}) {
  switch (placement) {
    case MrecPlacement::genericModal:
      return {"M1", table.M1};
    case MrecPlacement::roundEnded:
      return {"M2", table.M2};
    case MrecPlacement::gameEnded:
      return {"M3", table.M3};
  }
  return {"", 0};
}

// Runs `last` also when `first` throws.
void RunBoth(const auto& first, const auto& last) {
  try {
    first();
  } catch (...) {
    last();
    // Callers still see the failure of `first`, unless `last` throws too and its exception takes
    // over.
    throw;
  }
  // Outside the try, so that a throw from `last` does not run it a second time.
  last();
}

}  // namespace

// A std::exception from reading or parsing is logged and becomes nullopt, which adProbabilities()
// answers with the fallback percentages.
std::optional<JV_AdController::ProbabilityTable> JV_AdController::GetProbabilitiesDictionary()
    const {
  constexpr auto kKey = RCJorvaneInternal::RCJV_ADS_PROBA;
  try {
    return RemoteConfig::GetRCValueForStruct<ProbabilityTable>(
        kKey, FromJsonText<ProbabilityTable>(GetStringValue(kKey)));
  } catch (const std::exception& error) {
    LogError("Trying to deserialize ad probabilities");
    LogException(error);
    return std::nullopt;
  }
}

// Replaces the table whole: a failed read also drops an earlier good one.
void JV_AdController::OnFetchActivated() {
  adProbabilitiesDictionary_ = GetProbabilitiesDictionary();
}

// Tries the row of the player's own lifecycle, then the Install row, then the constants. A table
// with nothing but an Install row therefore serves players of every lifecycle.
JV_AdProbabilities JV_AdController::adProbabilities() const {
  if (!adProbabilitiesDictionary_) return kFallbackProbabilities;
  for (const auto segment : {UserData::userStats().playerLifecycle(), PWK_Lifecycle::Install}) {
    const auto row = adProbabilitiesDictionary_->find(EnumName(segment));
    if (row != adProbabilitiesDictionary_->end()) return row->second;
  }
  return kFallbackProbabilities;
}

// A percentage of 20 passes on a draw of 20 and fails on 21; 0 never passes.
bool JV_AdController::CheckProbability(int percentage) const {
  const int draw = Random::Range(1, 101);
  const bool passed = draw <= percentage;
  Log(CompositeFormat("Checked probability,{0} = {1}<={2}", passed, draw, percentage));
  return passed;
}

// An MREC that has a requester is left alone here. Standard exceptions end in the log, so a
// failing ad call does not reach whoever reports the scene change.
void JV_AdController::OnSceneChanged(GameScene /*previous*/, GameScene next) {
  try {
    // The network's views outlive a scene, and would lie over the controls of the next one.
    if (mrecState_.activeState != notActive && !mrecState_.requester) HideMrec();
    // Returns early, since the hiding below would take away the banner just requested.
    if (next == GameScene::GamePlay) return RequestBottomBanner(Appodeal::kBannerBottom, nullptr);
    HideBottomBanner();
    // The flag is read only on entering the main menu, and cleared before the request, so a
    // request that throws is not repeated on the next visit.
    if (next == GameScene::MainMenu && std::exchange(firstTimeInMainMenu_, false)) {
      RequestInterstitial(InterstitialPlacement::I1);
    }
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::JV);
  }
}

// The switch comes first, so no draw is made while ads are off. Each call draws anew; ask once per
// fill.
bool JV_AdController::SlotMayShowAd(int percentage) const {
  if (DisplayAds()) return CheckProbability(percentage);
  Log("Display Ads is disabled.");
  return false;
}

// The placeholder follows even when the network had a banner, unlike the MREC's, which is skipped
// once `received` is set.
void JV_AdController::RequestBottomBanner(int bannerType, Ref<SceneObject> requester) {
  bannerState_.activeState = activeLocal;
  bannerState_.bannerType = bannerType;
  bannerState_.placement = "B1";
  bannerState_.requester = std::move(requester);
  bannerState_.received = false;
  Log(fmt::format("Bottom Banner requested on {}:{}", bannerState_.placement, bannerType));
  // The placeholder stands in until the network reports its banner shown.
  RunBoth([this] { FillBanner(); }, [this] { ShowBannerPlaceholder(); });
}

// Repeats the last banner type, but drops the former requester.
void JV_AdController::RequestBottomBanner() {
  RequestBottomBanner(bannerState_.bannerType, nullptr);
}

// Leaving after a failed draw keeps both the MREC and the activeLocal state as they were.
void JV_AdController::FillBanner() {
  if (!SlotMayShowAd(adProbabilities().B1)) return;
  HideMrec();
  if (JV_CrossPromotionController::instance().ValidateBannerReplacement()) {
    Log("Banner CP override");
    // A banner of an earlier request would cover it.
    Network().hide(Appodeal::kBannerBottom);
    if (localBanner()) localBanner()->ShowCrossPromotion();
    return;
  }

  const int type = bannerState_.bannerType;
  const std::string& placement = bannerState_.placement;
  const bool available = Network().canShow(type, placement);
  // The state turns activeReal even if canShow said no, because show is called either way;
  // `received` keeps the difference.
  bannerState_.activeState = activeReal;
  bannerState_.received = available;
  Log(CompositeFormat("Banner canShow: {0}", available));
  OnJVAdRequested(JV_Analytics_Ad_Type::Banner);
  Network().show(type, placement);
  Log(fmt::format("Banner Appodeal.Show called. {}:{}", placement, type));
  if (available) OnJVAdReceived(JV_Analytics_Ad_Type::Banner);
}

// Goes straight to the network: no ads switch, no draw, and bannerState_ stays untouched. The
// result is what canShow said before the call to show.
bool JV_AdController::RequestBottomBannerTest(int position, const std::string& placement) {
  const bool available = Network().canShow(position, placement);
  Network().show(position, placement);
  return available;
}

void JV_AdController::ShowBannerPlaceholder() {
  if (!localBanner()) return;
  localBanner()->Show();
  // The static picture is a child of the strip, and Show() does not turn the strip on.
  localBanner()->SetBannerBackgroundVisible(true);
}

void JV_AdController::HideBottomBanner() {
  Network().hide(Appodeal::kBannerBottom);
  if (localBanner()) {
    localBanner()->Hide();
    // JV_LocalBanner::Hide() leaves the strip standing, so it is switched off separately.
    localBanner()->SetBannerBackgroundVisible(false);
  }
  bannerState_.activeState = notActive;
}

// Name and percentage are looked up once, before the state changes, and the percentage is handed
// on to FillMrec().
void JV_AdController::RequestMrec(int yPosition, MrecPlacement placement,
                                  Ref<SceneObject> requester) {
  const MrecPlacementInfo info = Describe(placement, adProbabilities());
  mrecState_.activeState = activeLocal;
  mrecState_.position = yPosition;
  mrecState_.placement = info.name;
  mrecState_.requester = std::move(requester);
  mrecState_.received = false;
  Log(fmt::format("MREC requested at {} on {}", yPosition, info.name));
  RunBoth([&] { FillMrec(info.percentage); },
          [this] {
            if (!mrecState_.received) ShowMrecPlaceholder();
          });
}

void JV_AdController::FillMrec(int percentage) {
  if (!SlotMayShowAd(percentage)) return;
  HideBottomBanner();
  if (JV_CrossPromotionController::instance().ValidateMrecReplacement()) {
    Log("Mrec CP override");
    if (localMrec()) localMrec()->ShowCrossPromotion(0, mrecState_.position);
    return;
  }

  const std::string& placement = mrecState_.placement;
  const bool available = Network().canShow(Appodeal::kMrec, placement);
  mrecState_.activeState = activeReal;
  // RequestMrec() reads this afterwards to decide whether the placeholder is needed.
  mrecState_.received = available;
  Log(CompositeFormat("Mrec canShow: {0}:{1}", available, placement));
  OnJVAdRequested(JV_Analytics_Ad_Type::Mrec);
  Network().showMrecView(mrecState_.position, Appodeal::kHorizontalCenter, placement);
  Log(fmt::format("MREC Appodeal.Show called. {}:{}", placement, mrecState_.position));
  if (available) OnJVAdReceived(JV_Analytics_Ad_Type::Mrec);
}

void JV_AdController::ShowMrecPlaceholder() {
  if (localMrec()) localMrec()->Show(0, mrecState_.position);
}

void JV_AdController::HideMrec() {
  Network().hideMrecView();
  if (localMrec()) localMrec()->Hide();
  // OnSceneChanged() tests this state; position and placement keep their last values.
  mrecState_.activeState = notActive;
}

std::string JV_AdController::MrecPlacementToProbabilityName(MrecPlacement placement) {
  return Describe(placement).name;
}

// May be null, so the callers here test it first; the same goes for localMrec().
JV_LocalBanner* JV_AdController::localBanner() {
  return JV_LocalBanner::instance();
}

JV_LocalMREC* JV_AdController::localMrec() {
  return JV_LocalMREC::instance();
}

}  // namespace Jorvane
