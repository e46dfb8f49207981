/*
 * Builds the sheet that replays the round or starts a new game, and runs the choice once it is
 * hidden. Either choice ends in HideAndThen, which keeps a Game method in `callback` and starts to
 * hide; OnHidden takes the method out and calls it. A replay first asks the cheat manager, whose
 * answer decides whether the sheet hides at all. The template places the ad over the picture of
 * cards.
 */
#include "game/sheets/restart_sheet.h"

#include <utility>

#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "game/flow/cheat_manager.h"
#include "game/flow/game.h"
#include "game/sheets/sheet_pieces.h"
#include "game/sheets/sheet_templates.h"
#include "game/table/cards/card_picture.h"
#include "platform/sdk/appodeal.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;

namespace {

constexpr float kMessageHeight = 76;
constexpr float kPictureHeight = 320;
constexpr float kPictureMiddle = 296;  // below the top of the sheet

// An ad is measured in dp, which on a tablet are smaller than points.
float PointsPerDp() {
  return DPIManager::DPI_Ratio() / ScaleFactorManager::scaleFactor();
}

// A royal flush, where the ad goes when there is one.
void AddFan(SceneObject& felt) {
  constexpr std::array kFaces{Faces::ten, Faces::J, Faces::Q, Faces::K, Faces::A};
  SceneObject& fan = kit::Group(felt, "Fan");
  fan.Rect().SetScale(PointsPerDp());
  for (float turn = 28; Faces face : kFaces) {
    // The pivot lies outside the card, half its height past the edge, so all five turn about one
    // point and spread: 28, 14, 0, -14, -28.
    kit::Picture(fan, "Picture", FaceAddress({face, Suits::Spades}))
        .Rect()
        .Place(Anchor::Center, {0, -130}, kCardSize * 1.4f)
        .SetPivot({0.5f, -0.5f})
        .SetRotation(turn);
    turn -= 14;
  }
}

}  // namespace

void UIRestartPopUp::OnBeforeShow() {
  JV_BottomSheetMrec::OnBeforeShow();
  // The sheet is not destroyed on closing, so no step may carry over from an earlier showing.
  callback = nullptr;
}

void UIRestartPopUp::OnClickRestart() {
  Game::Manager->cheatManager->TryRestartRound([this](bool paid) { OnRestartSucceed(paid); });
}

void UIRestartPopUp::OnRestartSucceed(bool succeed) {
  Game::Manager->cheatManager->StartAction();
  // Without success the sheet stays up, and the player can still choose.
  if (succeed) HideAndThen(&Game::RequestRoundRestart);
}

void UIRestartPopUp::OnClickNewGame() {
  HideAndThen(&Game::NewGame);
}

void UIRestartPopUp::HideAndThen(GameStep step) {
  // The first choice stands: a tap while the sheet is already hiding can't replace its step.
  if (animatingHiding()) return;
  callback = step;
  Hide();
}

void UIRestartPopUp::OnHidden() {
  JV_BottomSheetMrec::OnHidden();
  // Emptied before the step runs, so a step is used once. A sheet closed without a choice finds
  // null here and starts nothing.
  const GameStep step = std::exchange(callback, nullptr);
  if (step && IsRunning()) ((*Game::Manager).*step)();
}

SceneObject& RestartSheetTemplate(SceneObject& parent) {
  using namespace kit;
  auto [root, sheet, body] =
      BottomSheet<UIRestartPopUp>(parent, "RestartSheet", JV_ModalWindowBottomSheetType::MEDIUM);
  sheet.destroyOnClose = false;
  // Centres the ad on the picture by taking half its height, in points, from the middle. An ad 250
  // dp high at one point per dp gives 296 - 125 = 171.
  sheet.mrecYPosition = static_cast<int>(
      std::lround(kPictureMiddle - sdk::Appodeal::kMrecSize.y / 2 * PointsPerDp()));
  sheet.SetTitle(LocalizationKeyGroup("GM_RestartPopUp_Title"));

  body.Require<VerticalLayout>().SetPadding(Padding::Symmetric(Space::Gutter, 0));
  Wishes(
      Text(body, "Message", "GM_RestartPopUp_Message", Type::Body.Aligned(Anchor::Top), Ink::Muted)
          .Object())
      .FixHeight(kMessageHeight);
  AddFan(Felt(body, kPictureHeight));

  WithRestartPrice(WindowButton(sheet, "RestartRound", "GM_ScorePopUp_Button_Restart"), Ink::OnDark)
      .onClick.Subscribe(sheet, &UIRestartPopUp::OnClickRestart);
  WindowButton(sheet, "NewGame", "GM_ScorePopUp_Button_NewGame", ButtonLook::Secondary)
      .onClick.Subscribe(sheet, &UIRestartPopUp::OnClickNewGame);
  return root;
}

}  // namespace Spades
