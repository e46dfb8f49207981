/*
 * Runs the human's bidding turn. Show either puts the Blind Nil question or goes straight on to
 * SeeCards, which opens the number dialog. Both ways end in BidChoosen, which stores the bid and
 * lets the game continue. OnStart has to create the dialog before Show can use it.
 */
#include "game/table/bidding/bid_manager.h"

#include "core/remote_config/remote_config.h"
#include "game/flow/game.h"
#include "game/table/bidding/choose_bid_popup.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"

namespace Spades {

using namespace Jorvane;

void BidManager::OnStart() {
  // Any value other than the slider's name selects the keyboard.
  const bool slider = RemoteConfig::GetRCValueStr(RCGameKeys::RCG_BidModalStyle) ==
                      EnumName(RCBidModalStyle::Slider);
  chooseBidPopUp = Instantiate<ChooseBidPopUp>(
      slider ? chooseBidPopUpTemplateSlider : chooseBidPopUpTemplateKeyboard,
      *chooseBidPopUpParent);
  chooseBidPopUp->Initialize(*bidPopUpExtraButtons, *hintBtn, *redistribute);
}

void BidManager::Show() {
  Game& game = *Game::Manager;
  game.uiManager->ChangePlayerHandParent(/*normal=*/false);
  game.uiManager->HideCheatButtons();

  // Reading the flag also clears it; SeeCards sets it again on the way to the dialog.
  const bool skipQuestion = std::exchange(game.skipNilOrNotPopup, false);
  if (skipQuestion || !game.blindBidEnabled) return SeeCards();
  if (chooseBidPopUp->active) chooseBidPopUp->Hide();
  nilOrNotPopup->SetActive(true);
}

void BidManager::SeeCards() {
  chooseBidPopUp->Show();
  nilOrNotPopup->SetActive(false);
  Game& game = *Game::Manager;
  game.uiManager->FlipPlayersHandUp();
  // Seen until they are bid on, also by a game that is continued before then.
  game.skipNilOrNotPopup = true;
  // Must follow the flag, or the saved game would ask the question again although the cards were
  // seen.
  game.SaveCurrentState();
}

void BidManager::BlindNil() {
  Game::Manager->uiManager->FlipPlayersHandUp();
  // Has to be set before BidChoosen, which ends the turn.
  Game::Manager->players[kHumanSeat].blindBid = 1;
  BidChoosen(0);
}

void BidManager::BidChoosen(int bid) {
  Game& game = *Game::Manager;
  UIManager& view = *game.uiManager;
  game.skipNilOrNotPopup = false;
  game.players[kHumanSeat].bid = bid;
  view.uiPlayers[kHumanSeat]->SetBidGoal(std::to_string(bid), /*animated=*/true);
  nilOrNotPopup->SetActive(false);
  view.ChangePlayerHandParent(/*normal=*/true);
  view.SetUserHandInteractable(false);
  // Comes last, so that bid, label and hand are settled when the game moves on.
  game.PlayerFinishedBidding();
}

}  // namespace Spades
