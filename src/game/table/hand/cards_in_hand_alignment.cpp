/*
 * Works out where the cards of a hand lie along a row whose height follows a curve. Given the
 * cards, it shares the room between playable and other ones through ShareRoom; given just a count,
 * it uses an even step. Both ways set up the hand area and the start position on first use. The
 * curves can be read from sample cards, and Align places the samples by them.
 */
#include "game/table/hand/cards_in_hand_alignment.h"

#include "game/table/cards/ui_card_button.h"
#include "game/table/hand/hand_layout_helpers.h"

namespace Spades {

using namespace Jorvane;

namespace {

constexpr float kMinEvenStep = 25.4f;
constexpr float kSampleInterval = 0.1f;

struct Steps {
  float playable = 0;
  float other = CardsInHandAlignment::minXStep;
};

// The others get the least step first and the playable cards divide the rest. With 4 playable and
// 9 others, a room of 400 gives (400 - 180) / 4 = 55 and 20. A room of 500 would give 80, so the
// playable step stops at 71 and the others widen to (500 - 284) / 9 = 24.
Steps ShareRoom(float room, float playable, float others) {
  constexpr float kMax = CardsInHandAlignment::maxXStep;
  Steps steps;
  if (playable > 0) {
    steps.playable = (room - steps.other * others) / playable;
    if (steps.playable <= kMax) return steps;
    steps.playable = kMax;
  }
  if (others > 0) steps.other = std::clamp((room - kMax * playable) / others, steps.other, kMax);
  return steps;
}

}  // namespace

void CardsInHandAlignment::InitializeAlignment() {
  initialized = true;
  playerHandArea->Object().Require<SetPlayerHandAreaSize>().InitializeSize();
  // Kept from the first call on, so moving startPosition later does not shift the row.
  localStartPosition = Rect().ToLocal(startPosition->WorldPosition());
}

// The hand must not be empty, as its last card is read below.
Vec2 CardsInHandAlignment::ReturnLocalPosition(std::span<const Ref<UICardButton>> playerHand,
                                               int indexOfCard) {
  if (!initialized) InitializeAlignment();
  const float room = playerHandArea->Width() / 2 - localStartPosition.x;
  const float playable = std::ranges::count_if(playerHand, &UICardButton::interactable);
  const float others = playerHand.size() - playable;
  const Steps steps = ShareRoom(room, playable, others);
  const auto stepOf = [&](const Ref<UICardButton>& card) {
    return card->interactable ? steps.playable : steps.other;
  };

  // Room that is left over goes half to either side. With a room of 500, 2 playable cards and 3
  // others, the steps all stop at 71 and take 355, so the row starts at 72.5.
  float x = std::max(0.f, room - playable * steps.playable - others * steps.other) / 2;
  for (const auto& card : playerHand.first(indexOfCard)) x += stepOf(card);
  // The last card is seen whole whatever its step, so a wide one would push the row off centre.
  x += std::max(0.f, stepOf(playerHand.back()) - minXStep) / 2;

  return Rect().ToWorld(localStartPosition + Vec2{x, alignment.Evaluate(x / room * maxTime)});
}

Vec2 CardsInHandAlignment::ReturnLocalPosition(int numbOfCards, int indexOfCard) {
  if (!initialized) InitializeAlignment();
  const float step = std::max(kMinEvenStep, EvenStep(numbOfCards));
  return Rect().ToWorld(localStartPosition + CheckDistanceOfCards(numbOfCards, indexOfCard, step));
}

float CardsInHandAlignment::EvenStep(int numbOfCards) const {
  return numbOfCards > 1 ? (playerHandArea->Width() - 100) / (numbOfCards - 1) : 81;
}

// A small hand is laid out as the middle of a larger one.
Vec2 CardsInHandAlignment::CheckDistanceOfCards(int numbOfCards, int indexOfCard,
                                                float step) const {
  // Adding a card on both sides keeps the real ones in the middle. In an area 800 wide, a single
  // card starts with a step of 81 and is padded to 11 cards with a step of 70; its index becomes 5
  // and its x 350, half of 700. The padding also keeps the division below from meeting a count of
  // 1.
  while (step > maxXStep) {
    ++indexOfCard;
    numbOfCards += 2;
    step = std::max(kMinEvenStep, EvenStep(numbOfCards));
  }
  return {step * indexOfCard, alignment.Evaluate(maxTime / (numbOfCards - 1) * indexOfCard)};
}

float CardsInHandAlignment::CheckRotationOfCards(int numbOfCards) const {
  while (EvenStep(numbOfCards) > maxXStep) numbOfCards += 2;
  return EvenStep(numbOfCards);
}

void CardsInHandAlignment::CreatePositionCurve() {
  for (int i = 0; i < std::ssize(cards); ++i) {
    alignment.AddKey(i * kSampleInterval,
                     cards[i]->AnchoredPosition().y - startPosition->AnchoredPosition().y);
  }
}

void CardsInHandAlignment::CreateRotationCurve() {
  for (int i = 0; i < std::ssize(cards); ++i) {
    // Turns 350 into -10, so that the curve passes through 0 between neighbours instead of
    // swinging almost full circle.
    rotationCurve.AddKey(i * kSampleInterval, std::remainder(cards[i]->Rotation(), 360.f));
  }
}

void CardsInHandAlignment::Align() {
  const Vec2 start = startPosition->LocalPosition();
  const Vec2 end = endPosition->LocalPosition();
  for (int i = 0; i < std::ssize(cards); ++i) {
    const float share = i == 0 ? 0 : i / (cards.size() - 1.f);
    cards[i]
        ->SetLocalPosition(
            {Lerp(start.x, end.x, share), start.y + alignment.Evaluate(share * maxTime)})
        .SetRotation(rotationCurve.Evaluate(share * maxTime));
    cards[i]->Object().SetSiblingIndex(i);
  }
}

}  // namespace Spades
