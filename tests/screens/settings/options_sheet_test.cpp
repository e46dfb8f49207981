/*
 * Opens the game settings and the general settings sheets, taps rows in them and checks what
 * closing does. Each notice of a changed option is collected by name in notices, through an event
 * subscription made in the constructor. The tests look at three results: the notices, the stored
 * preferences, and whether a question about a new game is left open after the sheet has closed.
 */
#include <gmock/gmock.h>

#include "app/adapter/jorvane_adapter.h"
#include "platform/local/embedded_services.h"
#include "screens/dialog_canvas_fixture.h"
#include "screens/settings/bottom_sheet_game_options.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

class OptionsSheet : public DialogCanvasFixture {
 protected:
  OptionsSheet() {
    // The reminder switch registers with the messaging service.
    local::ProvideEmbeddedServices(Scratch("overlay"));
    JorvaneAdapter::OnGameOptionModifiedEvent.Subscribe(
        listener, [this](const std::string& name) { notices.push_back(name); });
  }

  // Lists the rows by their object names, in the order in which the search through the world finds
  // them.
  static std::vector<std::string> RowNames() {
    std::vector<std::string> names;
    for (ISaveable* row : SceneObject::World().GetAllInChildren<ISaveable>()) {
      names.push_back(row->Object().Name());
    }
    return names;
  }

  struct Listener : Tracked {
  } listener;
  std::vector<std::string> notices;
};

TEST_F(OptionsSheet, ClosingStoresEveryRowAgainAndTellsOfEach) {
  DialogCanvasController::RequestGameSettingsPrompt();
  Settle();
  EXPECT_THAT(RowNames(), ElementsAre("BlindNil", "WinningScore", "DoubleTap"));
  Tap("DoubleTap");
  EXPECT_THAT(notices, ElementsAre("DoubleTap"));
  Tap("Close");
  Settle();
  // The tap gives one notice at once. Closing then stores all three rows in the order of the
  // sheet, changed or not, so DoubleTap is told of a second time.
  EXPECT_THAT(notices, ElementsAre("DoubleTap", "BlindNil", "WinningScore", "DoubleTap"));
  EXPECT_TRUE(JorvaneAdapter::GetBool("DoubleTap"));
}

TEST_F(OptionsSheet, TheGeneralSheetNeverAsksToRestartAndStoresTheReminderChoice) {
  // Pretends to be at the table, the one place where the game settings sheet would ask about a new
  // game. The general sheet must leave no window open even here.
  SceneController::currentScene = GameScene::GamePlay;
  DialogCanvasController::RequestSettingsPrompt();
  Settle();
  EXPECT_THAT(RowNames(),
              ElementsAre("SelectedLanguage", "notifEnabled", "notificationPreference"));
  EXPECT_FALSE(UserData::preferences().notificationSettings.pushNotificationsConsent);

  Tap("notifEnabled");
  EXPECT_EQ(UserData::preferences().notificationSettings.pushNotificationsConsent, true);
  Tap("Close");
  Settle();
  EXPECT_EQ(JV_AbstractShowable::activeWindows.size(), 0);
  // Closing stores the rows once more, and that must not undo the choice made by the tap.
  EXPECT_EQ(UserData::preferences().notificationSettings.pushNotificationsConsent, true);
}

TEST_F(OptionsSheet, AChangeForTheNextGameAsksAtTheTableOnly) {
  // The menu comes first and leaves no window. The table comes last, so that its question is still
  // open when its text is checked after the loop.
  for (const GameScene scene : {GameScene::MainMenu, GameScene::GamePlay}) {
    SceneController::currentScene = scene;
    DialogCanvasController::RequestGameSettingsPrompt();
    Settle();
    Tap("BlindNil");
    Tap("Close");
    Settle();
    EXPECT_EQ(JV_AbstractShowable::activeWindows.size(), scene == GameScene::GamePlay ? 1 : 0);
  }
  EXPECT_THAT(drive::VisibleTexts(), testing::Contains("Start a new game?"));
}

}  // namespace
}  // namespace Jorvane
