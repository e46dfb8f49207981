#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/engine/geometry.h"
#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Ads : public Journey {
 protected:
  // The showcase's ads, with cross-promotion taking that percentage of both slots.
  void ServeShowcase(int promoted) {
    const std::filesystem::path showcase = SPADES_SOURCE_DIR "/examples/showcase";
    Serve("ads.json", ReadFile(showcase / "ads.json"));
    const Json all = ParseJson(ReadFile(showcase / "remote_config.json"));
    Json config;
    for (const char* key :
         {"RCJV_ADS_PROBA", "RCJV_HOME_BTNS_ORDER", "RCJV_CROSS_PROMOTION_ADS",
          "RCJV_CROSS_PROMOTION_APP_DEFINITION", "RCJV_CROSS_PROMOTION_MORE_GAMES"}) {
      config[key] = all.at(key);
    }
    for (const char* rule : {"BannerReplacementCondition", "MrecReplacementCondition"}) {
      config["RCJV_CROSS_PROMOTION_ADS"][rule] = {{"ReplacementProbability", promoted}};
    }
    Serve("remote_config.json", config.dump());
  }

  void CloseInterstitial(const std::string& placement) {
    WaitFor("CloseAd");
    EXPECT_TRUE(Shows("Placement " + placement)) << placement;
    Tap("CloseAd");
  }

  static RectF BoxOf(const Json& node) {
    const Json& rect = node["rect"];
    return {rect[0], rect[1], rect[2], rect[3]};
  }

  // The controls, other than a backdrop, that lie under a placeholder. It takes no touches, so
  // they can still be tapped.
  std::vector<std::string> ControlsUnder(RectF ad) {
    std::vector<std::string> covered;
    for (const Json& node : Nodes()) {
      const RectF box = BoxOf(node);
      const bool isBackdrop = box.width >= ad.width && box.height > 2 * ad.height;
      if (node.contains("tap") && !isBackdrop && !box.Intersection(ad).IsEmpty()) {
        covered.push_back(node["path"]);
      }
    }
    return covered;
  }

  // Returns whether the game goes on.
  bool PlayHopelessRound() {
    for (const char* control : {"SeeCards", "Bid13", "Bid"}) Tap(control);
    return Do("play round")["prompt"] == "RoundOver";
  }
};

TEST_F(Ads, EachPlacementComesAtItsMoment) {
  const auto waitForAd = [&](const std::string& placement) {
    WaitUntil([&] { return Shows("Placement " + placement); });
    EXPECT_THAT(Nodes("SampleAd"), SizeIs(1)) << placement;
  };
  ServeShowcase(0);
  Launch();
  CloseInterstitial("I1");
  Tap("Play");
  CloseInterstitial("I2");
  waitForAd("B1");
  Do("play 1");
  Tap("Restart");
  waitForAd("M1");
  // The restart counts as the game's first new round, so that the next one asks for I4.
  Tap("RestartRound");
  waitForAd("B1");
  for (const char* control : {"Bid3", "Bid"}) Tap(control);

  while (WaitFor("Card|CloseAd") == "Card") {
    Tap("Card");
    Wait(1);
  }
  EXPECT_THAT(MusicHeard(), IsEmpty());
  CloseInterstitial("I5");
  waitForAd("M2");
  Tap("NextRound");
  CloseInterstitial("I4");
  waitForAd("B1");
  EXPECT_THAT(MusicHeard(), Not(IsEmpty()));

  Relaunch();
  CloseInterstitial("I1");
  Tap("Continue");
  CloseInterstitial("I3");
}

// However the player reaches the table, it asks for its banner once, and the network shows it: the
// user document's success ratio finds every banner that was asked for shown.
TEST_F(Ads, EachArrivalAtTheTableAsksForItsBannerOnce) {
  Serve("ads.json", R"({"banner": true})");
  Launch();
  const auto requestsToArrive = [&](const char* control) {
    const int before = CountLogged("Bottom Banner requested");
    Tap(control);
    WaitFor("SeeCards|Card");
    WaitUntil([&] { return Shows("Placement B1"); });
    return CountLogged("Bottom Banner requested") - before;
  };

  EXPECT_EQ(requestsToArrive("Play"), 1);
  for (const char* control : {"SeeCards", "Bid3", "Bid"}) Tap(control);
  Do("play 1");
  Tap("Menu");
  Tap("Home");
  EXPECT_EQ(requestsToArrive("Continue"), 1);
  Tap("Restart");
  // The sheet gives the banner back as it closes, before the table opens again.
  EXPECT_EQ(requestsToArrive("NewGame"), 2);

  Relaunch();
  Wait(2);
  const Json document = Calls("firestore", "Set").back()["args"]["fields"];
  EXPECT_EQ(document["Banners_Success_Ratio_1D"], 100);
  EXPECT_EQ(document["Banners_Success_Ratio_1W"], 100);
}

struct AdLayouts : Ads, testing::WithParamInterface<int> {};

TEST_P(AdLayouts, NoAdCoversAControl) {
  Launch(kScreens[GetParam()]);
  // Checks the slot with its placeholder; then that the network's ad keeps within it.
  const auto check = [&](const char* placeholder, const std::function<void()>& askAgain) {
    Wait(2);
    const RectF slot = BoxOf(Nodes(placeholder).at(0));
    EXPECT_THAT(ControlsUnder(slot.Inset(Padding::All(slot.height / 40))), IsEmpty())
        << placeholder;
    ExpectSoundLayout();

    Serve("ads.json", R"({"banner": true, "mrec": true})");
    askAgain();
    Wait(2);
    const RectF ad = BoxOf(Nodes("SampleAd").at(0)).Inset(Padding::All(1));
    EXPECT_EQ(ad.Intersection(slot), ad) << placeholder;
    Serve("ads.json", "{}");
  };
  const auto tapBoth = [this](const char* first, const char* second) {
    return [this, first, second] {
      Tap(first);
      Wait(1);
      Tap(second);
    };
  };

  Tap("Play");
  Do("play 1");
  check("Footer/Back", tapBoth("Restart", "Close"));
  Tap("Restart");
  check("MrecPlaceholder", tapBoth("Close", "Restart"));
  Tap("Close");
  Do("play round");
  check("MrecPlaceholder", tapBoth("ShowDetails", "HideDetails"));
  Tap("NextRound");
  while (PlayHopelessRound()) Tap("NextRound");
  check("MrecPlaceholder", tapBoth("ShowDetails", "HideDetails"));
  EXPECT_TRUE(Shows("Placement M3"));
}

INSTANTIATE_TEST_SUITE_P(Screens, AdLayouts, testing::Range(0, 3));

TEST_F(Ads, APromotedAppOpensItsStorePage) {
  ServeShowcase(100);
  Launch({"--locale", "de-DE"});
  CloseInterstitial("I1");
  Tap("MoreGames");
  WaitFor("AppCard");
  ExpectSoundLayout();
  EXPECT_THAT(Nodes("AppCard"), SizeIs(3));
  EXPECT_THAT(Nodes("Waiting"), IsEmpty());

  Tap("AppCard");
  Wait(2);
  EXPECT_THAT(Do("device")["openedUrls"].dump(), testing::HasSubstr("example.sample."));
  EXPECT_TRUE(CanTap("AppCard"));
}

}  // namespace
}  // namespace Jorvane
