// The human's turn: offering cards, the hint, and taking the choice.

#include "app/adapter/jorvane_adapter.h"
#include "game/flow/game.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/selectable.h"

namespace Spades {

using namespace Jorvane;

void UIManager::InitializePlayerHandButtons(std::function<void(Card)> callback) {
  SetDoubleTap();
  onClickCardCallback = std::move(callback);
  Human().InitializeCardButtons([this](Card card) { OnClickCard(card); }, doubleTap);
  for (int seat = 0; seat < kSeats; ++seat) {
    const bool ours = TeamOf(seat) == TeamOf(kHumanSeat);
    uiPlayers[seat]->SetCardBackround(ours ? playerCardBackgroundAddress
                                           : opponentCardBackgroundAddress);
  }
}

void UIManager::ShowAvailableCards(const std::optional<std::vector<Card>>& validCards) {
  Human().ShowAvailableCards(validCards);
}

void UIManager::OnClickCard(Card card) {
  SetUserHandInteractable(false);
  if (onClickCardCallback) onClickCardCallback(card);
}

void UIManager::SetUserHandInteractable(bool interactable) {
  // A card left selected could be played out of turn by a tap on the table.
  DeselectCard();
  for (const auto& card : playersHand) {
    card->SetInteractable(interactable);
    card->SetDraggable(interactable);
  }
  Human().RearrangeCardsOnHand(UIPlayer::kRipple);
}

void UIManager::PlayCardHint() {
  hintBtn->SetInteractable(false);
  const Card advice = Game::Manager->players[kHumanSeat].AI.chooseCardToPlay();
  for (const auto& card : Human().playerHand) {
    if (card->card == advice) card->Highlight(true);
  }
}

void UIManager::ClearHighlightsIfNeeded() {
  if (hintBtn->IsInteractable()) return;
  for (const auto& card : playersHand) card->Highlight(false);
}

void UIManager::SetDoubleTap() {
  doubleTap = JorvaneAdapter::GetBool("DoubleTap");
}

void UIManager::OnClickDoubleTap() {
  SetDoubleTap();
  DeselectCard();
  for (const auto& card : playersHand) card->SetDoubleTap(doubleTap);
}

void UIManager::SelectCard(UICardButton& selectedCard) {
  DeselectCard();
  Human().SelectCard(selectedCard);
}

void UIManager::DeselectCard() {
  Human().DeselectCard();
}

void UIManager::PlaySelectedCard() {
  Human().PlaySelectedCard();
}

void UIManager::HighlightActionToTake() {
  // The token also rests on the human while the seats bid and while a played card is in the air.
  const bool choosing = std::ranges::any_of(Human().playerHand, &UICardButton::interactable);
  if (Game::Manager->currentPlayerToken == kHumanSeat && choosing) Human().Blink();
}

}  // namespace Spades
