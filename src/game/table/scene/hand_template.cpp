// The human's hand, the area that its cards are dropped on, and the double-tap notice.

#include "game/table/cards/card_picture.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/hand/cards_in_hand_alignment.h"
#include "game/table/hand/hand_layout_helpers.h"
#include "game/table/scene/table_pieces.h"
#include "game/table/scene/table_plan.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

namespace {

// Shows while a raised card waits for the tap on the table that plays it.
class DoubleTapNotice : public Component {
 public:
  DoubleTapNotice(UIPlayer& seat, FadeGroup& fade) : seat_(seat), fade_(fade) {}

 private:
  void OnUpdate() override {
    if (shown_ == seat_->HasRaisedCard()) return;
    shown_ = !shown_;
    tween::CancelAll(Object());
    tween::Fade(*fade_, shown_ ? 1 : 0, 0.15f);
  }

  Ref<UIPlayer> seat_;
  Ref<FadeGroup> fade_;
  bool shown_ = false;
};

CardsInHandAlignment& AddAlignment(SceneObject& hand) {
  constexpr float kSideMargin = 4;
  constexpr float kStep = CardsInHandAlignment::minXStep;
  auto& alignment = hand.Add<CardsInHandAlignment>();
  alignment.alignment.keys = {{0, 0}, {0.23f, 3.8f}, {0.47f, 5}, {0.7f, 3.8f}, {0.94f, 0}};

  // The area holds the cards' centres, with the narrowest step to spare at either end.
  SceneObject& area = Group(hand, "Area");
  alignment.playerHandArea =
      area.Rect().Fill(Padding::Symmetric(kSideMargin + kCardSize.x / 2 - kStep, 0));
  alignment.startPosition = area.AddChild("Start").Rect().Place(Anchor::Left, {kStep, 0}, {});
  // In a wide window the hand need not reach the edges.
  area.Add<SetPlayerHandAreaSize>().offsetX = -240;
  return alignment;
}

FollowTarget& AddGlow(SceneObject& layer, LayoutRect& card) {
  const Shape shape{.radius = kCardCornerRadius, .blur = 7};
  SceneObject& glow = Box(layer, "Glow", Ink::Gold.Faded(0.45f), shape).Object();
  glow.Rect().Place(Anchor::Center, {}, kCardSize);
  glow.Add<FadeGroup>(0.f);
  glow.SetActive(false);
  auto& follower = glow.Add<FollowTarget>();
  follower.target = card;
  return follower;
}

// Under the index, in the strip that is all that shows of a card in a full hand.
SceneObject& AddHintMark(SceneObject& card) {
  SceneObject& mark = Box(card, "HintMark", kHintColor, {.radius = Shape::kRound}).Object();
  mark.Rect().Place(Anchor::TopLeft, {1, -38}, {21, 21});
  Icon(mark, "hint", Ink::OnDark, 14);
  mark.SetActive(false);
  return mark;
}

UICardButton& AddCard(SceneObject& cards, SceneObject& glows) {
  SceneObject& object = cards.AddChild("Card");
  auto& picture = *AddCardPicture(object, /*withShadow=*/true).GetInChildren<Image>();
  picture.takesHits = true;
  picture.Object().Add<Outline>().cornerRadius = kCardCornerRadius;
  object.Add<Button>().targetGraphic = picture;
  object.Add<DragAndDrop>();

  auto& card = object.Add<UICardButton>();
  card.ghost = glows.AddChild("Ghost").Rect();
  card.highlight = AddGlow(glows, object.Rect());
  card.hintMark = AddHintMark(object);
  return card;
}

}  // namespace

void AddHumansHand(UIManager& table) {
  UIPlayer& seat = *table.uiPlayers[kHumanSeat];
  SceneObject& hand = PutBand(table.playerHandParent->AddChild("Hand"), Plan::kHand, kCardSize.y);
  table.playerHandTranform = hand;
  seat.alignmentControllerGlobal = AddAlignment(hand);

  SceneObject& glows = Group(hand, "Glows");
  SceneObject& cards = Group(hand, "Cards");
  for (int i = 0; i < kCardsPerHand; ++i) table.playersHand.emplace_back(AddCard(cards, glows));
  seat.playerHandPool = table.playersHand;
}

// All of the table above the raised cards.
void AddPlayArea(SceneObject& parent) {
  const Spot bottom = Plan::kButtonRow + Vec2{0, -Plan::kButtonRowHeight / 2};
  SceneObject& root = Group(parent, "PlayArea");
  root.Add<Image>();
  root.Rect()
      .SetAnchors({0, bottom.rise}, {1, 1})
      .SetOffsets({0, bottom.y - bottom.rise * kSmallestTable.y}, {});
  root.Add<DropPlayerCardsArea>();
}

void AddDoubleTapNotice(UIManager& table, SceneObject& parent) {
  SceneObject& root = Row(parent, "DoubleTapNotice", Space::Tiny,
                          Padding::Symmetric(Space::Small, 0), Anchor::Center);
  Put(root, Plan::kTrick + Vec2{0, -82}, {204, 30});
  RaisedFace(root, Color::Hex(0xFFD65A), {.radius = Shape::kRound});
  Icon(root, "tap", Ink::Text, 18);
  Text(root, "Text", "GM_Gameplay_Label_TapTableToPlay",
       Type::Caption.Weighted(FontWeight::Bold).OneLine());
  root.Add<DoubleTapNotice>(*table.uiPlayers[kHumanSeat], root.Add<FadeGroup>(0.f));
}

}  // namespace Spades
