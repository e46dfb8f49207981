#pragma once

#include "game/sheets/score_sheet.h"

namespace Jorvane {
class JV_ColorTextMesh;
class TweenPosition;
class TweenRectSize;
}  // namespace Jorvane

namespace Spades {

class Game;

// Shown after every round but the last: it reveals the round's points and offers the ways on.
// Collapsed it is a summary; expanded it has all seven lines.
class UIEndRoundScorePopUp : public UIAnalyticScorePopUp {
 public:
  Jorvane::Ref<Jorvane::TweenPosition> totalScoreLineTween;
  Jorvane::Ref<Jorvane::TweenRectSize> topbackgroundOfScoreLines;
  Jorvane::Ref<Jorvane::TweenRectSize> bottombackgroundOfScoreLines;
  Jorvane::Ref<Jorvane::TweenRectSize> backgroundOfScoreLines;
  Jorvane::Ref<Jorvane::Button> expandButton;
  Jorvane::Ref<Jorvane::Button> minimizeButton;

  // The game's next step begins as the sheet starts to hide.
  void OnClickContinue();
  void OnClickNewGame();
  void OnClickRestart();

  void OnClickInviteFriend();
  // Hides the sheet with no next step.
  void HideLocal() { Hide(); }

 protected:
  void OnCreate() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;
  void OnDestroy() override;
  void ShowScoreAnalysis(bool open) override;

 private:
  using GameStep = void (Game::*)();

  void HideAndThen(GameStep step);
  void OnRestartAvailable(bool succeed);
  void ShowDetailedScore(bool open);
  void UpdateExpandedButton(bool expanded);
  void UpdateNavbarScoreWhenAnimatingPopUp();

  GameStep callback = nullptr;
  bool leavingTable_ = false;
};

// The same sheet after the last round, titled with the result on every page.
class UIEndOfGameScorePopUp : public UIEndRoundScorePopUp {
 public:
  Jorvane::Ref<Jorvane::SceneObject> diamondImage;  // Shown for a win.
  // Looked up on the title when it is not set.
  Jorvane::Ref<Jorvane::JV_ColorTextMesh> roundColorText;

 protected:
  void UpdateTitle() override;
};

}  // namespace Spades
