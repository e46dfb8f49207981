/*
 * Ties a seat to the running game: it reads the table for the AI and carries a chosen card from
 * the hand into the trick. A computer's seat chooses and plays within PlayCard, while the human's
 * only enables the controls and waits for the table view. Both ways meet in CardWasChosen, whose
 * callback lets the game go on.
 */
#include "game/flow/player.h"

#include "core/log/debug.h"
#include "core/remote_config/keys.h"
#include "core/remote_config/remote_config.h"
#include "game/flow/game.h"
#include "game/rules/rules.h"
#include "game/table/ui_manager.h"
#include "platform/engine/random.h"
#include "platform/widgets/selectable.h"

namespace Spades {

using namespace Jorvane;

const Seat& GameAIContext::SeatAt(int index) const {
  return game_.players[index];
}
const Deck& GameAIContext::RoundDeck() const {
  return game_.deck;
}
const TableSlots& GameAIContext::Slots() const {
  return game_.playedCards;
}
int GameAIContext::Leader() const {
  return game_.firstPlayerToken;
}
int GameAIContext::RandomBelow(int count) {
  return Random::Range(0, count);
}

std::vector<int> GameAIContext::StrategyChances() const {
  return RemoteConfig::GetRCValueForObject<std::vector<int>>(RCGameKeys::RCG_AIChance);
}

void GameAIContext::Log(const std::string& line) const {
  Debug::LogCustom(line, LogCategory::GAME);
}

// The AI is handed this seat and context_, so context_ must stay declared before AI to be
// constructed first.
Player::Player(int playerIndex, int AILevel, Game& game)
    : Seat{.index = playerIndex}, game_(game), context_(game), AI(AILevel, this, context_) {}

void Player::PlayCard() {
  if (index != kHumanSeat) return CardWasChosen(AI.chooseCardToPlay());

  UIManager& view = *game_.uiManager;
  view.hintBtn->SetInteractable(true);
  view.restartBtn->SetInteractable(true);
  view.ShowAvailableCards(Rules::ValidCards(hand));
}

// The card leaves the hand and is logged before the callback, which may move the game on.
void Player::CardWasChosen(Card chosenCard) {
  std::erase(hand, chosenCard);
  game_.HistoryLog(chosenCard);
  if (playedCallback) playedCallback(chosenCard);
}

// Captures the game and the seat number instead of this player, and looks the player up at each
// click.
void Player::InitializePlayerHandButtons() {
  game_.uiManager->InitializePlayerHandButtons([game = Ref(&game_), seat = index](Card card) {
    if (game) game->players[seat].CardWasChosen(card);
  });
}

}  // namespace Spades
