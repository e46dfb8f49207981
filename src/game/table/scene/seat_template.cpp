// A seat: avatar, turn highlight, bid bubble, tricks-won tag, slot and pile.

#include "game/table/bidding/bidding_label.h"
#include "game/table/cards/card_picture.h"
#include "game/table/cards/ui_card.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/scene/table_pieces.h"
#include "game/table/scene/table_plan.h"
#include "game/table/table_cards_manager.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/fade_group.h"
#include "ui/avatars/avatar_template.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

namespace {

constexpr Shape kPill{.radius = Shape::kRound};
constexpr Vec2 kAvatar{Plan::kAvatarSize, Plan::kAvatarSize};
constexpr float kPileScale = 0.4f;

// Offsets are from the avatar's centre.
constexpr struct SeatLook {
  // The rows of `kLooks` are indexed by seat, as `Plan::kAvatars` and `Plan::kSlots` are, so the
  // order of all three has to agree. The name also goes to the seat's highlight, its slot in the
  // trick and its pile.
  const char* name;
  AvatarIdentifier identifier;
  Vec2 pile;
  float pileAngle;
  Vec2 bubble;
  float slotAngle;
} kLooks[kSeats] = {{"South", AvatarIdentifier::South, {0, 0}, 0, {0, 52}, 0},
                    {"West", AvatarIdentifier::West, {25, 3}, -36, {84, 4}, 4},
                    {"North", AvatarIdentifier::North, {-25, 3}, 36, {76, 0}, -2},
                    {"East", AvatarIdentifier::East, {-25, 3}, 36, {-84, 4}, -4}};

// Shared by `AddTurnPrompt` and `AddSeat`, so that the prompt lies exactly where the human's card
// lands. For that seat, 292 - 50 puts the centre 242 up on the smallest table.
Spot SlotOf(int seat) {
  return Plan::kTrick + Plan::kSlots[seat];
}

// The empty slot that waits for the human's card.
void AddTurnPrompt(SceneObject& highlight) {
  const Shape card{.radius = kCardCornerRadius + 2};
  SceneObject& slot = Box(highlight, "YourTurn", Ink::Gold.Faded(0.12f), card).Object();
  Put(slot, SlotOf(kHumanSeat), kCardSize - Vec2{4, 4});
  Overlay(slot, "Border", Ink::Gold.Faded(0.9f), {.radius = card.radius, .stroke = 1.5f});
  const Font font = Type::Caption.Weighted(FontWeight::Bold).Centered().Shrinking();
  Text(slot, "Text", "GM_Gameplay_Label_YourTurn", font, Color::Hex(0xFFE39A))
      .Rect()
      .Fill(Padding::All(6));
}

FadeGroup& AddHighlight(SceneObject& layer, int seat) {
  SceneObject& root = Group(layer, kLooks[seat].name);
  // The margin counts on both sides: the glow is 52 + 2 * 7 = 66 across and the ring 52 + 2 * 4 =
  // 60. The glow is added first, so that it lies behind the ring and shows around its edge.
  const auto disc = [&](std::string name, Paint paint, Shape shape, float margin) {
    Put(Box(root, std::move(name), paint, shape).Object(), Plan::kAvatars[seat],
        kAvatar + Vec2{margin, margin} * 2);
  };
  disc("Glow", Ink::Gold.Faded(0.7f), {.radius = Shape::kRound, .blur = 12}, 7);
  disc("Ring", Color::Hex(0xFFD65A), kPill, 4);
  if (seat == kHumanSeat) AddTurnPrompt(root);
  // The group sits on the common root, so the glow, the ring and the human's prompt fade as one.
  // It starts transparent.
  return root.Add<FadeGroup>(0.f);
}

void AddTricksTag(UIPlayer& view) {
  SceneObject& tag = Group(view.Object(), "Tricks");
  tag.Rect().Place(Anchor::Bottom, {0, -11}, {48, 22});
  // `AddBidBubble` takes this group's rect as the place its bubble fades out towards, so the tag
  // has to be built before the bubble.
  view.bidFadeGroup = tag.Add<FadeGroup>(0.f);
  SceneObject& pill = Group(tag, "Pill");
  RaisedFace(pill, Ink::Card, kPill, 2);
  const Font font = Type::Body.Weighted(FontWeight::Bold).Centered().OneLine();
  view.bidWon = PlainText(pill, "Count", font, Ink::Text, "0/0");
  view.bidWon->Rect().Fill(Padding::Symmetric(3, 0));
}

void AddBidBubble(UIPlayer& view, Vec2 offset) {
  SceneObject& root = view.Object().AddChild("BidCall");
  root.Rect().Place(Anchor::Center, offset, {86, 32});
  SceneObject& contents = Group(root, "Contents");
  RaisedFace(contents, Color::Hex(0xFFD65A), kPill);

  view.bidLabel = root.Add<UIBiddingLabel>();
  view.bidLabel->contents = contents.Rect();
  view.bidLabel->fadeGroup = root.Add<FadeGroup>(0.f);
  view.bidLabel->fadeOutTowardsTransform = view.bidFadeGroup->Rect();
  view.bidLabel->bidText =
      Text(contents, "Text", "", Type::Heading.Weighted(FontWeight::Bold).Centered().OneLine());
  view.bidLabel->bidText->Rect().Fill(Padding::Symmetric(Space::Small, 0));
  root.SetActive(false);
}

void AddPile(UIPlayer& view, SceneObject& layer) {
  // The pile's object lies at the middle of the trick, where the deck is put too, and not at the
  // seat.
  SceneObject& pile = Put(layer.AddChild(view.Object().Name()), Plan::kTrick);
  for (int i = 0; i < kCardsPerHand; ++i) {
    SceneObject& object = pile.AddChild("Back");
    AddCardPicture(object, /*withShadow=*/false);
    auto& card = object.Add<UICardButton>();
    card.ghost = pile.AddChild("Ghost").Rect();
    // Three leaves read as a hand of cards; thirteen would be a blur.
    const int leaf = i * 3 / kCardsPerHand - 1;
    // Integer division splits the thirteen cards into 0-4, 5-8 and 9-12, which gives the leaves
    // -1, 0 and 1. The fan takes its sign from the rotation of the seat's cards: at North, with
    // 36, the angles are -20, 0 and 20.
    card.fanAngle = std::copysign(20.f, view.playerPosition->Rotation()) * leaf;
    view.playerHandPool.emplace_back(card);
  }
}

}  // namespace

void AddSeat(UIManager& table, const SeatLayers& layers, int seat) {
  const SeatLook& look = kLooks[seat];
  SceneObject& root = Put(layers.seats.AddChild(look.name), Plan::kAvatars[seat], kAvatar);
  auto& view = root.Add<UIPlayer>();
  table.uiPlayers[seat] = view;

  AvatarTemplate(root, look.identifier);
  AddTricksTag(view);
  AddBidBubble(view, look.bubble);
  view.highlightForMyTurn = AddHighlight(layers.highlights, seat);

  SceneObject& slot = Put(TableCardTemplate(layers.trick, look.name), SlotOf(seat), kCardSize);
  view.cardOnTable = slot.Rect().SetRotation(look.slotAngle);
  view.playerPosition = root.AddChild("Cards")
                            .Rect()
                            .Place(Anchor::Center, look.pile, kCardSize)
                            .SetRotation(look.pileAngle)
                            .SetScale(kPileScale);
  // `AddSeats` sets `table.tableCards` before it calls this for the first seat, and these two
  // writes depend on that.
  table.tableCards->cardsOnTable[seat] = slot.Require<UICard>();
  // One rect is both the position of the seat's cards and the place that won tricks fly to, so
  // moving, turning or scaling it affects both.
  table.tableCards->winnerTargetPositions[seat] = view.playerPosition;
  // The human's pool is filled by `AddHumansHand` instead. The pile has to wait until
  // `playerPosition` is set, because it reads the rotation from there.
  if (seat != kHumanSeat) AddPile(view, layers.piles);
}

}  // namespace Spades
