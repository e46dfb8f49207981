#pragma once

#include "ui/windows/modal_window_bottom_sheet.h"

namespace Spades {

class Game;

// Opened by the table's restart button: replay the round for gems, or start a new game. Either
// begins once the sheet has gone.
class UIRestartPopUp : public Jorvane::JV_BottomSheetMrec {
 public:
  void OnClickRestart();
  void OnClickNewGame();

 protected:
  void OnBeforeShow() override;
  void OnHidden() override;

 private:
  using GameStep = void (Game::*)();

  void OnRestartSucceed(bool succeed);
  void HideAndThen(GameStep step);

  GameStep callback = nullptr;
};

}  // namespace Spades
