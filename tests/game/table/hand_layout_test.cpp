/*
 * Checks where CardsInHandAlignment puts the cards of a hand, with no game running. Alignment
 * builds a row with a given room and Hand builds cards from a pattern of letters;
 * ReturnLocalPosition is then asked for one card at a time but needs the whole hand, since the
 * cards share the room.
 */
#include "game/table/cards/card_picture.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/hand/cards_in_hand_alignment.h"
#include "game/table/hand/hand_layout_helpers.h"
#include "support/engine_fixture.h"

namespace Spades {
namespace {

using namespace Jorvane;
using testing::FloatNear;
using testing::Pointwise;

class HandLayout : public EngineTest {
 protected:
  // A row that starts at the origin and has that much room.
  static CardsInHandAlignment& Alignment(float room) {
    SceneObject& root = SceneObject::World().AddChild("Hand");
    root.Rect().SetSize({4000, 100}).SetWorldPosition({});
    auto& alignment = root.Add<CardsInHandAlignment>();
    alignment.playerHandArea =
        root.AddChild("Area").Add<SetPlayerHandAreaSize>().Rect().SetWidth(2 * room);
    alignment.startPosition = root.AddChild("Start").Rect();
    return alignment;
  }

  // A card for each letter: "P" may be played, "-" may not.
  static std::vector<Ref<UICardButton>> Hand(std::string_view pattern) {
    std::vector<Ref<UICardButton>> hand;
    for (char letter : pattern) {
      SceneObject& object = SceneObject::World().AddChild("Card");
      AddCardPicture(object, /*withShadow=*/false);
      hand.emplace_back(object.Add<UICardButton>())->SetInteractable(letter == 'P');
    }
    return hand;
  }
};

TEST_F(HandLayout, PlayableCardsGetTheRoomAndTheRowStaysCentred) {
  // In room 100, -PP- gives its locked cards 20 each and the playable ones half of the other 60,
  // so they lie at 0, 20, 50 and 80. A playable card gets 71 at most. The row is centred as if its
  // last card were 20 wide: a lone card in 300 lies at (300 - 20) / 2 = 140.
  const struct {
    float room;
    std::string_view hand;
    std::vector<float> x;
  } cases[] = {
      {100, "-PP-", {0, 20, 50, 80}},  // Tight: the others keep 20.
      {100, "-PP--P-", {0, 20, 26.7f, 33.3f, 53.3f, 73.3f, 80}},
      {191, "-P--", {10, 50, 121, 161}},  // The playable card is at its widest.
      {400, "P-P", {119, 190, 261}},      // Room to spare.
      {400, "---", {119, 190, 261}},
      {120, "----", {5, 35, 65, 95}},  // Locked: spread evenly.
      {50, "----", {0, 20, 40, 60}},   // An index is never covered.
      {300, "P", {140}},
  };
  for (const auto& c : cases) {
    CardsInHandAlignment& alignment = Alignment(c.room);
    const auto hand = Hand(c.hand);
    std::vector<float> x;
    for (int i = 0; i < std::ssize(hand); ++i)
      x.push_back(alignment.ReturnLocalPosition(hand, i).x);
    EXPECT_THAT(x, Pointwise(FloatNear(0.1f), c.x)) << c.hand << " in " << c.room;
  }
}

TEST_F(HandLayout, ACardsHeightFollowsTheCurveAtItsPlace) {
  CardsInHandAlignment& alignment = Alignment(100);
  alignment.maxTime = 2;
  // The place in the room becomes a time on the curve: card 2 at 50 of 100 reads it at 1 of 2 and
  // gets 12, card 3 at 80 reads it at 1.6 and gets 3.
  alignment.alignment.keys = {{0, 0}, {1, 12}, {1.6f, 3}};
  const auto hand = Hand("-PP-");
  EXPECT_NEAR(alignment.ReturnLocalPosition(hand, 2).y, 12, 0.01f);
  EXPECT_NEAR(alignment.ReturnLocalPosition(hand, 3).y, 3, 0.01f);
}

TEST_F(HandLayout, AnEvenHandThatIsTooSmallIsTheMiddleOfALargerOne) {
  CardsInHandAlignment& alignment = Alignment(200);
  EXPECT_NEAR(alignment.ReturnLocalPosition(13, 1).x, 25.4f, 0.01f);
  EXPECT_NEAR(alignment.ReturnLocalPosition(7, 2).x, 100, 0.01f);
  // Three cards sit in the middle of a row of seven, so their first shares the place of card 2 of
  // the seven: (7 - 3) / 2 = 2.
  EXPECT_NEAR(alignment.ReturnLocalPosition(3, 0).x, 100, 0.01f);
}

}  // namespace
}  // namespace Spades
