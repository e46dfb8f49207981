/*
 * Checks the top bar and its main menu: what each scene shows, which rows the menu has, what each
 * row requests, and how the gem counter follows the wallet. Scenes are announced through
 * PretendScene, which makes the bar and the menu adapt without loading anything. Rows are tapped
 * through Choose, and requests are counted by Intercept instead of being served. The counter in
 * requests is shared by the helpers and the tests.
 */
#include "app/adapter/jorvane_adapter.h"
#include "screens/dialog_canvas_fixture.h"
#include "screens/menus/main_menu.h"
#include "screens/menus/top_menu_bar.h"

namespace Jorvane {
namespace {

using drive::VisibleTexts;
using testing::Contains;
using testing::ElementsAre;
using Dialogs = DialogCanvasController;

class TopBarTest : public DialogCanvasFixture {
 protected:
  JV_MainMenu& Menu() { return *canvas->topMenu->mainMenu; }

  // Joins the names of the menu's children in their order, with "-" for a child that has no
  // JV_MainMenuItem, such as a separator.
  std::string Rows() {
    std::vector<std::string> names;
    for (const auto& row : Menu().itemsParent->Children()) {
      names.push_back(row->Get<JV_MainMenuItem>() ? row->Name() : "-");
    }
    return fmt::format("{}", fmt::join(names, " "));
  }

  // The menu must be closed when this is called, as it starts by tapping the button that opens it.
  // It settles before tapping the row, because rows can't be tapped while the menu moves.
  void Choose(std::string_view row) {
    Tap("Menu");
    Settle();
    Tap(row);
    Settle();
    EXPECT_FALSE(Menu().shown()) << row;
  }

  // Counts the requests, which nothing else serves any more.
  template <typename... Args>
  void Intercept(Event<Args...>& request) {
    request.Clear();
    request.Subscribe(*canvas, [this](Args...) { ++requests; });
  }

  int requests = 0;
};

TEST_F(TopBarTest, ShowsWhatEachSceneNeedsAndBuildsItsMenuOnce) {
  using enum GameScene;
  // The steps form one sequence and can't be reordered. Null changes nothing: the bar is still
  // hidden at the first step, and after MainMenu it stays shown with its controls. Tutorial keeps
  // the bar but hides the Menu and Gems buttons.
  const struct {
    GameScene scene;
    bool bar, controls;
  } steps[] = {{Null, false, false},    {MainMenu, true, true},        {Null, true, true},
               {Tutorial, true, false}, {LoadingScreen, false, false}, {GamePlay, true, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(EnumName(step.scene));
    PretendScene(step.scene);
    EXPECT_EQ(canvas->topMenu->parent->IsActive(), step.bar);
    EXPECT_EQ(drive::FindTapPoint("Menu").has_value(), step.controls);
    EXPECT_EQ(drive::FindTapPoint("Gems").has_value(), step.controls);
  }
  // Several scenes have been announced by now, so a menu built anew for each would list its rows
  // more than once.
  EXPECT_EQ(Rows(),
            "Home - MoreGames Customization - GameSettings Rules GeneralSettings Statistics "
            "GemPacks - Share CustomerHelp About");
}

TEST_F(TopBarTest, LeavesOutWhatRemoteConfigSwitchesOff) {
  // Replaced before the first scene is announced. Without Home, the separator after it goes too,
  // so the menu starts with MoreGames and not with "-".
  remoteConfig = {{"RCJV_GEMS_ENABLED", "false"}, {"RCJV_HOME_ENABLED", "false"}};
  PretendScene(GameScene::MainMenu);
  EXPECT_FALSE(drive::FindTapPoint("Gems"));
  EXPECT_EQ(Rows(),
            "MoreGames Customization - GameSettings Rules GeneralSettings Statistics - Share "
            "CustomerHelp About");
}

TEST_F(TopBarTest, EachRowClosesTheMenuAndMakesItsRequest) {
  PretendScene(GameScene::MainMenu);
  const auto expectRequest = [this](const char* row, auto& request) {
    Intercept(request);
    Choose(row);
    // Reads the count and sets it back to 0 in one step, so that each row starts from zero.
    EXPECT_EQ(std::exchange(requests, 0), 1) << row;
    request.Clear();
  };
  expectRequest("MoreGames", Dialogs::RaiseMoreGamesRequest);
  expectRequest("Customization", Dialogs::RaiseCustomizationRequest);
  expectRequest("GameSettings", Dialogs::RaiseGameSettingsRequest);
  expectRequest("Rules", Dialogs::RaiseRulesRequest);
  expectRequest("GeneralSettings", Dialogs::RaiseSettingsRequest);
  expectRequest("Statistics", Dialogs::RaiseStatisticsRequest);
  expectRequest("GemPacks", Dialogs::RaiseFloatingStorePromptRequest);
  expectRequest("Share", Dialogs::RaiseShareAppRequest);
  expectRequest("CustomerHelp", Dialogs::RaiseContactUsRequest);
  expectRequest("About", Dialogs::RaiseAboutUsRequest);
}

TEST_F(TopBarTest, TheHomeRowTellsItsListenerUntilTheSceneChanges) {
  PretendScene(GameScene::GamePlay);
  canvas->topMenu->SetHomeButtonListener([this] { ++requests; });
  Choose("Home");
  // Announcing a scene drops the listener, even when it is the same scene again. The second choice
  // of Home therefore adds nothing to the count.
  PretendScene(GameScene::GamePlay);
  Choose("Home");
  EXPECT_EQ(requests, 1);
}

TEST_F(TopBarTest, NothingCanBeTouchedWhileTheMenuMovesAndThenItsBackdropClosesIt) {
  // A point 5 units in from the right edge, which the panel doesn't cover.
  const Vec2 besideThePanel{Screen::Size().x - 5, 500};
  PretendScene(GameScene::MainMenu);
  Tap("Menu");
  // Eight frames leave the opening movement unfinished. A tap on the backdrop at this point is
  // ignored, so the menu still ends up shown.
  RunFrames(8);
  EXPECT_FALSE(drive::FindTapPoint("Rules"));
  Tap(besideThePanel);
  Settle();
  EXPECT_TRUE(Menu().shown());

  // The same tap after the menu has settled starts to close it, and the rows can't be tapped from
  // that moment on.
  Tap(besideThePanel);
  EXPECT_FALSE(drive::FindTapPoint("Rules"));
  Settle();
  EXPECT_TRUE(drive::FindTapPoint("Menu"));
}

TEST_F(TopBarTest, SevenTapsOnTheLogoAskForTheDebugConsole) {
  PretendScene(GameScene::MainMenu);
  Intercept(Dialogs::RaiseDebugConsoleRequest);
  // The taps go to the centre of the bar. All seven together must give exactly one request.
  for (int i = 0; i < 7; ++i) Tap(canvas->topMenu->Rect().WorldBounds().Center());
  EXPECT_EQ(requests, 1);
}

TEST_F(TopBarTest, TheGemCounterShowsAChangeBeforeTheNewBalance) {
  VirtualCurrency& gems = UserData::wallet().mainCurrency();
  gems.SetAmount(50);
  PretendScene(GameScene::MainMenu);
  // The time is the number of seconds from the change until the new balance shows. Each case looks
  // 0.1 s before and 0.1 s after it: at 1.04 and 1.24 s for +20, at 0.8 and 1.0 s for -5. The
  // second case starts from the 70 that the first one left.
  const struct {
    int diff;
    double balanceFollowsAt;
    const char *change, *before, *after;
  } cases[] = {{20, 1.14, "+20", "50", "70"}, {-5, 0.9, "-5", "70", "65"}};
  for (const auto& c : cases) {
    // The wallet holds the new amount before the event is raised, so the old balance seen below
    // comes from the counter's own delay.
    gems.SetAmount(gems.amount() + c.diff);
    JorvaneAdapter::OnVCAmountChangedEvent.Raise(gems, c.diff);
    RunFor(c.balanceFollowsAt - 0.1);
    EXPECT_THAT(VisibleTexts(), ElementsAre(c.before, c.change));
    RunFor(0.2);
    EXPECT_THAT(VisibleTexts(), Contains(c.after));
    // By now the text of the change is gone and the balance stands alone.
    RunFor(1);
    EXPECT_THAT(VisibleTexts(), ElementsAre(c.after));
  }
}

}  // namespace
}  // namespace Jorvane
