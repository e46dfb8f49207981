#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/rules/trick.h"
#include "platform/engine/component.h"

namespace Jorvane {
class JV_ModalWindowPopup;
class Label;
}  // namespace Jorvane

namespace Spades {

class UICard;

// One trick as it lay on the table.
class UIHistoryCard : public Jorvane::Component {
 public:
  std::array<Jorvane::Ref<UICard>, kSeats> trickCards;  // By seat.

  // Both in playing order. A later card lies over the earlier ones.
  void InitializeCard(std::span<const int> orderOfPlayers, std::span<const Card> playedCards);
};

// Pages through the tricks that were finished when it was opened.
class HistoryPopUP : public Jorvane::Component {
 public:
  Jorvane::Ref<UIHistoryCard> uiTrickHistory;
  Jorvane::Ref<Jorvane::Label> pages;
  // Its buttons are "previous" and "next", in that order.
  Jorvane::Ref<Jorvane::JV_ModalWindowPopup> popUpWindow;

  // Opens at the newest trick. The round must have one.
  void Prompt();
  void NextPage() { ShowTrick(trickCount + 1); }
  void PreviousPage() { ShowTrick(trickCount - 1); }

 private:
  void ShowTrick(int index);
  void UpdateContent();
  void UpdateBtns();

  int trickCount = 0;          // The index of the trick shown.
  std::vector<Trick> history;  // Oldest first.
};

}  // namespace Spades
