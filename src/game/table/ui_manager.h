#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/settings/ab_address.h"
#include "game/flow/animations_speed_values.h"
#include "game/rules/trick.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

namespace Jorvane {
class Button;
class FadeGroup;
class JV_AbstractShowable;
class JV_SlidingWindow;
enum class ConfirmationOption;
}  // namespace Jorvane

namespace Spades {

class BidManager;
class HistoryPopUP;
class UIBreakCardIllustration;
class UICardButton;
class UIPlayer;
class UIScoreBar;
class UITableCardsManager;

// The table as the game flow sees it. It holds no game state: it reads `Game::Manager`, tells the
// seats and the slots what to show, and calls back when an animation has ended. Any callback may be
// empty.
class UIManager : public Jorvane::Component {
 public:
  using Action = std::function<void()>;

  // Read from remote config whenever a table is created.
  static inline AnimationsSpeedValues animations;

  Jorvane::Ref<Jorvane::LayoutRect> deck;
  Jorvane::Ref<UITableCardsManager> tableCards;
  // All thirteen of the human's card objects, in the hand or not.
  std::vector<Jorvane::Ref<UICardButton>> playersHand;
  Jorvane::Ref<BidManager> bidPopUp;
  Jorvane::Ref<Jorvane::JV_AbstractShowable> gameOverPopUp;
  Jorvane::Ref<Jorvane::JV_AbstractShowable> endRoundScorePopUp;
  Jorvane::Ref<UIScoreBar> scoreBar;
  // Covers the table while a cheat is being paid for.
  Jorvane::Ref<Jorvane::SceneObject> hitBlocker;
  Jorvane::Ref<UIBreakCardIllustration> breakCardAnimationManager;
  Jorvane::Ref<Jorvane::Button> undoMoveBtn;
  Jorvane::Ref<Jorvane::Button> hintBtn;
  Jorvane::Ref<Jorvane::Button> trickHistoryBtn;
  Jorvane::Ref<Jorvane::Button> restartBtn;
  Jorvane::Ref<Jorvane::Button> dealAgainBtn;
  Jorvane::Ref<Jorvane::FadeGroup> cheatButtonsPanel;
  std::array<Jorvane::Ref<UIPlayer>, kSeats> uiPlayers;
  // A tap only raises a card, and a tap on the table plays it.
  bool doubleTap = false;
  Jorvane::Ref<Jorvane::JV_SlidingWindow> gameScorePopUp;
  Jorvane::Ref<Jorvane::JV_AbstractShowable> restartPopUp;
  Jorvane::Ref<HistoryPopUP> historyPopUp;
  Jorvane::Ref<Jorvane::SceneObject> playerHandParent;
  Jorvane::Ref<Jorvane::SceneObject> playerHandTranform;
  Jorvane::Ref<Jorvane::SceneObject> biddingParentTranform;
  Jorvane::ABAddress playerCardBackgroundAddress;
  Jorvane::ABAddress opponentCardBackgroundAddress;

  // Moving cards about (ui_manager_cards.cpp).

  // Deals all four hands, the human's face down; `callback` runs when that one has settled.
  void GivePlayerCardsFromDeck(std::span<const Card> hand, Action callback);
  // Shows the hand of a restored game, without animation.
  void UpdatePlayersHand(std::span<const Card> hand, bool flippedUp, int player);
  void RefillPlayerHands();
  void FlipPlayersHandUp();
  // No card clears the seat's slot, and `callback` is not run.
  void PlayCardOnTable(int playerId, std::optional<Card> cardPlayed, Action callback);
  void ResolveTrickAnimation(int winner, Action afterResolveAction);
  // Shows that trick being taken back, then runs `callback`.
  void UndoMoveAnimation(const Trick& currentTrick, Action callback);
  // Gathers every card at the deck.
  void ReshuffleCardsAnimation(Action callback);

  // The human's turn (ui_manager_hand.cpp).

  // `callback` is told each card that the human chooses. Once for a table.
  void InitializePlayerHandButtons(std::function<void(Card)> callback);
  // Offers those cards; none offers the whole hand.
  void ShowAvailableCards(const std::optional<std::vector<Card>>& validCards);
  void OnClickCard(Card card);
  void SetUserHandInteractable(bool interactable);
  // Outlines the card that the human's AI would play.
  void PlayCardHint();
  // Only while the hint button is off, as it is once a hint has been bought.
  void ClearHighlightsIfNeeded();
  void SetDoubleTap();
  void OnClickDoubleTap();
  void SelectCard(UICardButton& selectedCard);
  void DeselectCard();
  void PlaySelectedCard();
  // Reminds a human who taps the table that it is their turn.
  void HighlightActionToTake();

  // Seats, buttons and windows (ui_manager.cpp).

  // `kNobody` lights no seat.
  void ShowWhoIfPlaying(int playerPlaying);
  void ClearBids();
  void ShowBidPopup();
  // Moves the hand into the bidding's layer, or back.
  void ChangePlayerHandParent(bool normal);
  void HideCheatButtons();
  void ShowCheatButtons();
  void ShowTrickHistory();
  void ShowGameOverPopUp();
  void ShowEndRoundPopUp();
  void OnRestartCheatBtnClicked();
  void OnGameScoreSheetBtnClicked();
  void OnSettingsClicked();
  void ShowMenu();
  // Saves and leaves, without asking.
  void QuitGame();
  void OnAbandonGameResponse(Jorvane::ConfirmationOption response);

 protected:
  void OnCreate() override;

 private:
  UIPlayer& Human() const { return *uiPlayers[kHumanSeat]; }
  void DealToOpponent(int seat);
  Jorvane::Task<> UndoAnimation(Trick currentTrick, Action callback);
  void FadeCheatButtons(bool shown);

  std::function<void(Card)> onClickCardCallback;
};

}  // namespace Spades
