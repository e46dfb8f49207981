/*
 * Builds and drives a window that pages through finished tricks. The template joins the window,
 * one card slot per seat and two page buttons to the components. Prompt copies the game's list of
 * tricks and opens at the last one, so paging works on that copy. Both page buttons go through
 * ShowTrick, which clamps the index and then refreshes the cards, the buttons and the page number.
 */
#include "game/sheets/trick_history.h"

#include "game/flow/game.h"
#include "game/sheets/sheet_pieces.h"
#include "game/sheets/sheet_templates.h"
#include "game/table/cards/ui_card.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;

namespace {

// By seat: the human below, then clockwise.
constexpr std::array<Vec2, kSeats> kCardPlaces{{{0, -58}, {-66, 0}, {0, 58}, {66, 0}}};

Button& AddPageButton(JV_ModalWindowPopup& window, const char* name, const char* icon) {
  Button& button = kit::IconButton(window.buttonsParent->Object(), name, icon, kit::Ink::Primary);
  kit::Overlay(button.Object(), "Pill", kit::Ink::PrimarySoft, {.radius = Shape::kRound})
      .Object()
      .SendToBack();
  // UpdateBtns takes buttons by index, 0 for previous and 1 for next, so the order in which the
  // template adds them matters.
  window.buttons.emplace_back(button);
  return button;
}

}  // namespace

void UIHistoryCard::InitializeCard(std::span<const int> orderOfPlayers,
                                   std::span<const Card> playedCards) {
  // Every slot is emptied first, since a trick with fewer cards than seats would otherwise keep
  // cards of the one shown before.
  for (const Ref<UICard>& view : trickCards) view->Clear();
  for (std::size_t i = 0; i < playedCards.size(); ++i) {
    // With the order {2, 3, 0, 1} the first card goes to the slot of seat 2 and the fourth to seat
    // 1, where it is raised last.
    UICard& view = *trickCards[orderOfPlayers[i]];
    view.ShowCard(playedCards[i].suit, playedCards[i].face);
    view.Object().BringToFront();
  }
}

void HistoryPopUP::Prompt() {
  history = Game::Manager->trickHistory;
  // An empty list would give ShowTrick an upper bound of -1 and no trick to index, so the window
  // stays closed.
  if (history.empty()) return;
  popUpWindow->Show();
  ShowTrick(static_cast<int>(history.size()) - 1);
}

void HistoryPopUP::ShowTrick(int index) {
  // With 5 tricks, an index of 5 is held at 4 and one of -1 at 0.
  trickCount = std::clamp(index, 0, static_cast<int>(history.size()) - 1);
  UpdateContent();
  UpdateBtns();
}

void HistoryPopUP::UpdateContent() {
  const Trick& trick = history[trickCount];
  uiTrickHistory->InitializeCard(trick.playerOrder, trick.playedCards);
}

void HistoryPopUP::UpdateBtns() {
  popUpWindow->buttons[0]->SetInteractable(trickCount > 0);
  popUpWindow->buttons[1]->SetInteractable(trickCount < std::ssize(history) - 1);
  pages->SetText(fmt::format("{}/{}", trickCount + 1, history.size()));
}

SceneObject& TrickHistoryTemplate(SceneObject& parent) {
  auto [root, window, body] = kit::Popup(parent, "TrickHistoryPopup");
  // Later prompts show the same window again, so closing must not destroy it.
  window.destroyOnClose = false;
  window.SetTitle(LocalizationKeyGroup("GM_TrickHistory_Title"));
  auto& popup = root.Add<HistoryPopUP>();
  popup.popUpWindow = window;

  SceneObject& felt = Felt(body, 260);
  popup.uiTrickHistory = felt.Add<UIHistoryCard>();
  for (int seat = 0; seat < kSeats; ++seat) {
    SceneObject& card = TableCardTemplate(felt, fmt::format("Seat{}", seat));
    card.Rect().SetAnchoredPosition(kCardPlaces[seat]);
    popup.uiTrickHistory->trickCards[seat] = card.Require<UICard>();
  }

  AddPageButton(window, "PreviousPage", "left")
      .onClick.Subscribe(popup, &HistoryPopUP::PreviousPage);
  popup.pages =
      kit::PlainText(window.buttonsParent->Object(), "Pages", kit::Type::Title.Centered());
  AddPageButton(window, "NextPage", "right").onClick.Subscribe(popup, &HistoryPopUP::NextPage);
  return root;
}

}  // namespace Spades
