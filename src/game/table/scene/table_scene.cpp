/*
 * Builds the playing scene and wires it up. `UIManager` is the hub: the steps store the pieces
 * they make in its fields, where later steps find them. Taps on the felt, the score bar and the
 * tools go to `UIManager`, and those on most of the cheat buttons to `CheatManager`. The order of
 * the steps matters twice over: some need a field that an earlier one has filled, and siblings
 * added later lie in front.
 */
#include "game/table/scene/table_scene.h"

#include "game/flow/game.h"
#include "game/sheets/score_bar.h"
#include "game/sheets/sheet_templates.h"
#include "game/sheets/trick_history.h"
#include "game/table/bidding/bid_manager.h"
#include "game/table/break_card_illustration.h"
#include "game/table/scene/table_pieces.h"
#include "game/table/scene/table_plan.h"
#include "game/table/table_cards_manager.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/fade_group.h"
#include "screens/background/background_image.h"
#include "ui/kit/kit.h"
#include "ui/layout/safe_area.h"
#include "ui/windows/sliding_window.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

namespace {

constexpr float kMargin = 6;

// The cloth takes the taps that nothing else wants.
void AddFelt(UIManager& table, SceneObject& canvas) {
  // The felt goes on the canvas and not on the stage, so it is neither scaled with the table nor
  // held inside the safe area.
  SceneObject& felt = BackgroundTemplate(canvas);
  felt.Require<Image>().takesHits = true;
  Event<>& onTap = felt.Add<ClickArea>().onClick;
  onTap.Subscribe(table, &UIManager::HighlightActionToTake);
  onTap.Subscribe(table, &UIManager::PlaySelectedCard);
}

SceneObject& AddStage(SceneObject& canvas) {
  SceneObject& room = Group(canvas, "SafeArea");
  room.Add<SafeArea>().ConformTopMenu = true;
  // `TableStage` measures its parent, so the safe area group between canvas and stage is what
  // limits the table's size.
  return room.AddChild("Stage").Add<TableStage>().Object();
}

void AddScoreBar(UIManager& table, SceneObject& stage) {
  SceneObject& bar = ScoreBarTemplate(stage);
  bar.Rect().Dock(Anchor::Top, kScoreBarHeight, Padding::All(kMargin));
  table.scoreBar = bar.Require<UIScoreBar>();
  bar.Require<Button>().onClick.Subscribe(table, &UIManager::OnGameScoreSheetBtnClicked);
}

void AddTools(UIManager& table, SceneObject& stage) {
  SceneObject& row = PutBand(stage.AddChild("Tools"), Plan::kTools, kTouchTarget, kMargin);
  const auto add = [&](std::string name, std::string_view icon, Vec2 side,
                       void (UIManager::*action)()) {
    Button& button = IconButton(row, std::move(name), icon, Ink::OnDark.Faded(0.55f));
    // `side` is the anchor within the band, so the two buttons sit at its ends, which the band's
    // side margin keeps 6 from the table's edges.
    button.Rect().Place(side, {}, {kTouchTarget, kTouchTarget});
    button.onClick.Subscribe(table, action);
  };
  add("TableOptions", "gamesettings", Anchor::Left, &UIManager::ShowMenu);
  add("TableLook", "customize", Anchor::Right, &UIManager::OnSettingsClicked);
}

void AddCheats(UIManager& table, CheatManager& cheats, SceneObject& stage) {
  SceneObject& row = PutBand(stage.AddChild("Cheats"), Plan::kButtonRow, Plan::kButtonRowHeight);
  // The row starts hidden, disabled and transparent to hits, so that it cannot catch taps before
  // it is shown.
  table.cheatButtonsPanel = row.Add<FadeGroup>(0.f);
  table.cheatButtonsPanel->SetInteractable(false);
  table.cheatButtonsPanel->blocksHits = false;

  const auto add = [&](std::string name, std::string_view icon, Cheat cheat, Vec2 at) -> Button& {
    // The key has to be built before `name` is moved into the button. "Undo" gives
    // "GM_Gameplay_Button_Undo".
    const std::string captionKey = "GM_Gameplay_Button_" + name;
    Button& button = CheatButton(row, std::move(name), icon, captionKey, cheat);
    button.Rect().Place(Anchor::Center, at, {66, Plan::kButtonRowHeight});
    button.SetInteractable(false);
    return button;
  };
  table.restartBtn = add("Restart", "restart", Cheat::Restart, {-141, 0});
  table.trickHistoryBtn = add("TrickHistory", "history", Cheat::TrickHistory, {-71, 0});
  table.undoMoveBtn = add("Undo", "undo", Cheat::Undo, {71, 0});
  table.hintBtn = add("Hint", "hint", Cheat::Hint, {141, 0});
  // Shares its column with Restart but sits 52 higher. With buttons 46 high, that leaves a gap of
  // 6 between the two.
  table.dealAgainBtn = add("DealAgain", "shuffle", Cheat::Reshuffle, {-141, 52});
  // Unlike the other four, this button is enabled from the start and kept out of sight by its
  // inactive object, so showing it takes only activation.
  table.dealAgainBtn->SetInteractable(true);
  table.dealAgainBtn->Object().SetActive(false);

  table.restartBtn->onClick.Subscribe(table, &UIManager::OnRestartCheatBtnClicked);
  table.trickHistoryBtn->onClick.Subscribe(cheats, &CheatManager::TrickHistory);
  table.undoMoveBtn->onClick.Subscribe(cheats, &CheatManager::UndoMove);
  table.hintBtn->onClick.Subscribe(cheats, &CheatManager::PlayCardHint);
  table.dealAgainBtn->onClick.Subscribe(cheats, &CheatManager::DealAgain);
}

void AddSeats(UIManager& table, SceneObject& stage) {
  // Braced initialisers run from left to right, so the groups are created in the order that puts
  // highlights at the back and seats in front. Calls in a function's argument list would not
  // promise that order.
  const SeatLayers layers{Group(stage, "Highlights"), Group(stage, "Piles"), Group(stage, "Trick"),
                          Group(stage, "Seats")};
  table.deck = Put(stage.AddChild("Deck"), Plan::kTrick).Rect();
  // Has to come before the loop, because `AddSeat` writes each seat's slot and target into this
  // manager.
  table.tableCards = layers.trick.Add<UITableCardsManager>();
  table.playerCardBackgroundAddress = {"cardbacks", "PlayerBack"};
  table.opponentCardBackgroundAddress = {"cardbacks", "OpponentBack"};
  for (int seat = 0; seat < kSeats; ++seat) AddSeat(table, layers, seat);
}

void AddTable(UIManager& table, CheatManager& cheats, SceneObject& canvas) {
  AddFelt(table, canvas);
  SceneObject& stage = AddStage(canvas);
  AddScoreBar(table, stage);
  AddTools(table, stage);
  AddCheats(table, cheats, stage);
  AddSeats(table, stage);
  // Reads the human's `UIPlayer`, so the seats must exist by now.
  AddDoubleTapNotice(table, stage);
  AddPlayArea(stage);
  table.biddingParentTranform = Group(stage, "UnderBidding");
  table.bidPopUp = AddBidding(stage);
  // `AddHumansHand` hangs the hand under this group, so the field has to be set before the call.
  // The group comes after the play area and the bidding, which keeps the hand in front of both.
  table.playerHandParent = Group(stage, "Playing");
  AddHumansHand(table);
  // Goes on the canvas, so that the veil covers the whole screen and not just the safe area.
  table.breakCardAnimationManager = AddSpadesBroken(canvas);
}

void AddWindows(UIManager& table, SceneObject& canvas) {
  table.gameScorePopUp = GameScoreSheetTemplate(canvas).Require<JV_SlidingWindow>();
  table.endRoundScorePopUp = EndRoundSheetTemplate(canvas).Require<JV_AbstractShowable>();
  table.gameOverPopUp = EndOfGameSheetTemplate(canvas).Require<JV_AbstractShowable>();
  table.restartPopUp = RestartSheetTemplate(canvas).Require<JV_AbstractShowable>();
  table.historyPopUp = TrickHistoryTemplate(canvas).Require<HistoryPopUP>();

  // Added after the windows, so that while it is active its image takes the hits ahead of them. It
  // starts inactive and then blocks nothing.
  table.hitBlocker = Group(canvas, "HitBlocker");
  table.hitBlocker->Add<Image>().takesHits = true;
  table.hitBlocker->SetActive(false);
}

}  // namespace

SceneObject& TableSceneTemplate(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Spades");
  auto& table = root.Add<UIManager>();
  auto& cheats = root.Add<CheatManager>();
  AddTable(table, cheats, ScreenCanvas(root, "Table", Layer::Scene));
  AddWindows(table, ScreenCanvas(root, "Windows", Layer::SceneWindows));

  // Last, so that everything it drives has been created and started before it.
  auto& game = root.Add<Game>();
  game.uiManager = table;
  game.cheatManager = cheats;
  return root;
}

}  // namespace Spades
