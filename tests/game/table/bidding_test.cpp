/*
 * Takes the human through the bidding with the buttons of a running table: the Blind Nil question,
 * then the dialog, which is a keyboard of numbers or, if the remote config says so, a sliding
 * strip. Tests press controls, let time run and compare what is shown with the bid kept in the
 * game. Choosing a number and bidding are separate steps, so the seat stays without a bid until
 * the Bid button is tapped.
 */
#include "app/adapter/jorvane_adapter.h"
#include "game/table/bidding/bid_strip.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/image.h"
#include "support/table_fixture.h"

namespace Spades {
namespace {

using namespace Jorvane;

class Bidding : public TableTest {
 protected:
  explicit Bidding(std::string_view remoteConfig = "{}") : TableTest({}, remoteConfig) {}

  static const Player& Human() { return game().players[kHumanSeat]; }

  static bool ShowsTeamBid(int ownBid) {
    // A negative bid of the partner counts as nothing in the team's sum.
    return Shows(fmt::format("Team bid: {}", ownBid + std::max(game().players[2].bid, 0)));
  }

  static int FacesShown() {
    return static_cast<int>(
        std::ranges::count_if(drive::VisibleNodes(), [](const drive::UiNode& node) {
          return node.object->Name() == "Card" && node.sprite != "PlayerBack";
        }));
  }

  void OpenDialog() {
    Press("Play");
    Press("SeeCards");
    RunFor(1);
  }
};

TEST_F(Bidding, BlindNilIsAskedWithTheCardsDownAndSkipsTheDialog) {
  Press("Play");
  ASSERT_EQ(player.WaitForPrompt(), Prompt::BlindNil);
  EXPECT_EQ(FacesShown(), 0);
  Tap("BlindNil");
  EXPECT_EQ(Human().bid, 0);
  EXPECT_EQ(Human().blindBid, 1);
  EXPECT_EQ(player.WaitForPrompt(), Prompt::Card);
  EXPECT_EQ(FacesShown(), 13);
}

TEST_F(Bidding, WithoutBlindNilTheDialogOpensAtOnceAndZeroIsAPlainNil) {
  // The option is saved before Play, so the table opens with it in force.
  JorvaneAdapter::GetOption<JV_GameOptionScriptableBool>("BlindNil")->SaveValue(false);
  Press("Play");
  ASSERT_EQ(player.WaitForPrompt(), Prompt::Bid);
  RunFor(1);
  EXPECT_EQ(FacesShown(), 13);
  Tap("Bid0");
  Tap("Bid");
  EXPECT_EQ(Human().bid, 0);
  EXPECT_EQ(Human().blindBid, 0);
}

TEST_F(Bidding, TheKeyboardNeedsANumberAndBidsOnlyOnce) {
  OpenDialog();
  EXPECT_FALSE(CanTap("Bid"));
  EXPECT_TRUE(ShowsTeamBid(0));
  Tap("Bid13");
  // The second key replaces the number and does not add to it: 4, not 17.
  Tap("Bid4");
  EXPECT_TRUE(ShowsTeamBid(4));
  EXPECT_FALSE(Human().HasBid());

  Tap("Bid");
  EXPECT_EQ(Human().bid, 4);
  EXPECT_FALSE(CanTap("Bid") || CanTap("Bid2") || CanTap("Reshuffle"));
  EXPECT_TRUE(Shows("I bid 4"));
  EXPECT_EQ(player.WaitForPrompt(), Prompt::Card);
  RunFor(2);
  EXPECT_FALSE(Shows("I bid 4"));
  EXPECT_TRUE(Shows("0/4"));
}

TEST_F(Bidding, AHintIsPaidForOnceInAShowing) {
  const auto markedKeys = [] {
    std::vector<std::string> names;
    for (const Outline* outline : game().Object().GetAllInChildren<Outline>()) {
      if (outline->IsRunning()) names.push_back(outline->Object().Name());
    }
    return names;
  };
  OpenDialog();
  SetGems(0);
  Tap("BidHint");
  RunFor(1);
  EXPECT_THAT(markedKeys(), testing::IsEmpty());
  // Asking without gems may bring up a sheet, which has to go before the next tap.
  if (CanTap("Close")) Tap("Close");

  SetGems(5);
  Press("BidHint");
  const std::vector<std::string> advice = markedKeys();
  EXPECT_EQ(advice.size(), 1);
  Press("BidHint");
  EXPECT_EQ(markedKeys(), advice);
  EXPECT_EQ(Gems(), 4);

  Press("Reshuffle");
  Press("SeeCards");
  EXPECT_THAT(markedKeys(), testing::IsEmpty());
  Press("BidHint");
  // The first showing's hint took one gem, 5 to 4; the reshuffle and a hint in the new showing
  // take two more.
  EXPECT_EQ(Gems(), 2);
}

class SliderBidding : public Bidding {
 protected:
  SliderBidding() : Bidding(R"({"RCG_BidModalStyle": "Slider"})") {}
};

TEST_F(SliderBidding, TheStripAlwaysHasANumberAndSnapsToIt) {
  OpenDialog();
  EXPECT_TRUE(CanTap("Bid"));
  EXPECT_TRUE(ShowsTeamBid(3));

  const auto& strip = *game().Object().GetInChildren<UIBiddingPopUpScrollSnap>();
  const auto expectRestingOn = [&](int page) {
    RunFor(2);
    EXPECT_TRUE(ShowsTeamBid(page)) << page;
    const LayoutRect& item = strip.Object().Find(fmt::format("Pages/Bid{}", page))->Rect();
    EXPECT_NEAR(item.WorldBounds().Center().x, strip.Rect().WorldBounds().Center().x, 1) << page;
  };
  const float step = strip.Object().Find("Pages/Bid0")->Rect().WorldBounds().width;
  // From 3, a pull of 2.3 pages to the left ends at 5.3, and the strip settles on 5.
  Drag("Bid3", {-2.3f * step, 0}, 1);
  expectRestingOn(5);
  Tap("Next");
  expectRestingOn(6);
  // Eight taps are more than the six pages down to 0, so the strip must stop at its end.
  for (int i = 0; i < 8; ++i) Tap("Previous");
  expectRestingOn(0);
  Tap("Bid2");
  expectRestingOn(2);

  Tap("BidHint");
  RunFor(2);
  // The advice depends on the cards dealt, so it is read from the strip and later compared with
  // where a second hint leads.
  const int advice = strip.GetNearestPage();
  Tap("Next");
  expectRestingOn(advice + 1);
  Tap("BidHint");
  expectRestingOn(advice);
  Tap("Bid");
  EXPECT_EQ(Human().bid, advice);
}

}  // namespace
}  // namespace Spades
