/*
 * Opens the gem store on store answers written by each test, and checks which offers become cards,
 * how they are spaced, which can be bought and when they scroll. An answer has to be served before
 * the sheet is prompted, because prompting loads it. The ads switch matters both before opening,
 * when it decides which cards are made, and afterwards, when it only disables one.
 */
#include "screens/store/gem_store.h"

#include <gmock/gmock.h>

#include "content/localization/localization_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/widgets/layout.h"
#include "support/playfab_fixture.h"
#include "ui/kit/basics.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

// The sheet on its own, filled from the shipped catalog and a store served here.
class GemStoreTest : public PlayfabTest {
 protected:
  // Localization is set up before a test instantiates the sheet.
  GemStoreTest() { JV_LocalizationController::instance().InitializeService(); }

  // The prompted name "Test" matches the file served. Waiting for the loading animation to stop,
  // for 10 seconds at most, and then half a second more lets the cards be laid out before they are
  // examined.
  JV_GemStore& Open(std::string_view entries) {
    Serve("playfab/stores/Test.json", entries);
    auto& store = Instantiate<JV_GemStore>(
        GemStoreTemplate, kit::ScreenCanvas(SceneObject::World(), "Layer", kit::Layer::Sheets));
    store.Prompt("Test", "", 0);
    RunUntil([&] { return !store.loadingAnimation->IsActive(); }, 10);
    RunFor(0.5);
    return store;
  }

  // Names in layout order, with the gaps between cards included as "FlexibleSplit".
  static std::vector<std::string> Offers(const JV_GemStore& store) {
    std::vector<std::string> names;
    for (const auto& child : store.cardsParent->Children()) names.push_back(child->Name());
    names.erase(names.begin());  // the container's own first child
    return names;
  }
};

TEST_F(GemStoreTest, WithAdsOffTheRemoveAdsOfferIsLeftOutAndTheGapsFollowTheAnswer) {
  JV_AdController::SetDisplayAds(false);
  const JV_GemStore& store = Open(R"([{"ItemId": "gems_handful", "VirtualCurrencyPrices": {}},
      {"ItemId": "royal_bundle", "VirtualCurrencyPrices": {}},
      {"ItemId": "gems_pouch", "VirtualCurrencyPrices": {}},
      {"ItemId": "remove_ads", "VirtualCurrencyPrices": {}}])");
  // The bundle holds a remove-ads item and stays; the last card is followed by a gap, since the
  // answer's last entry was left out.
  EXPECT_THAT(Offers(store), ElementsAre("gems_handful", "FlexibleSplit", "royal_bundle",
                                         "FlexibleSplit", "gems_pouch", "FlexibleSplit"));
}

TEST_F(GemStoreTest, SwitchingAdsOffWhileOpenDisablesOnlyTheRemoveAdsOffer) {
  const JV_GemStore& store = Open(R"([{"ItemId": "remove_ads", "VirtualCurrencyPrices": {}},
      {"ItemId": "royal_bundle", "VirtualCurrencyPrices": {}}])");
  ASSERT_THAT(Offers(store), ElementsAre("remove_ads", "FlexibleSplit", "royal_bundle"));
  JV_AdController::SetDisplayAds(false);
  // This list holds the offers without the gaps, so index 1 is the bundle, although it comes third
  // in the layout.
  EXPECT_FALSE(store.storeDisplayItems[0]->btn->IsInteractable());
  EXPECT_TRUE(store.storeDisplayItems[1]->btn->IsInteractable());
}

TEST_F(GemStoreTest, OffersScrollOnlyWhenTheyDoNotFit) {
  const struct {
    const char* entries;
    bool scrolls;
  } cases[] = {
      {R"([{"ItemId": "gems_handful"}])", false},
      {R"([{"ItemId": "gems_video"}, {"ItemId": "royal_bundle"}, {"ItemId": "gems_handful"},
           {"ItemId": "gems_pouch"}, {"ItemId": "gems_chest"}, {"ItemId": "remove_ads"},
           {"ItemId": "gems_handful"}, {"ItemId": "gems_pouch"}])",
       true},
  };
  for (const auto& [entries, scrolls] : cases) {
    JV_GemStore& store = Open(entries);
    // The fitter on the cards' container is enabled just when the offers scroll: not for one
    // offer, but for eight.
    EXPECT_EQ(store.cardsParent->Require<SizeFitter>().IsEnabled(), scrolls) << entries;
    // Removed at once, so that the next case opens its sheet without this one.
    store.Object().DestroyNow();
  }
}

}  // namespace
}  // namespace Jorvane
