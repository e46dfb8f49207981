/*
 * Opens the main menu without a table and checks its buttons, scrolling, languages, theme and
 * layout. A test first sets what the menu reads when it opens, such as the button order or the
 * pending-game flag, and only then calls OpenHome. After that it taps and drags like a user, or
 * asks whether a control can be tapped at all. The layout tests repeat their checks for several
 * screens and languages.
 */
#include "content/bundles/image_ab.h"
#include "game/home/home_scene.h"
#include "game/home/main_menu_controller.h"
#include "platform/engine/preferences.h"
#include "screens/dialog_canvas_fixture.h"
#include "userdata/version_migrator.h"

namespace Spades {
namespace {

using drive::FindTapPoint;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class HomeScreenTest : public DialogCanvasFixture {
 protected:
  using DialogCanvasFixture::DialogCanvasFixture;

  MainMenuController& OpenHome() {
    auto& home = Instantiate<MainMenuController>(HomeSceneTemplate, SceneObject::World());
    PretendScene(GameScene::MainMenu);
    Settle();
    return home;
  }

  void SetButtonOrder(const std::vector<JV_MenuButtonEntry>& order) {
    remoteConfig["RCJV_HOME_BTNS_ORDER"] = ToJsonText(order);
  }
};

TEST(HomeSpacing, SpreadsTheButtonsUntilTheyNoLongerFit) {
  using Spacing = MainMenuController::Spacing;
  // With four and eight buttons the first value is half the second; with ten both are 22 and the
  // last value turns false, as the buttons no longer fit.
  EXPECT_EQ(MainMenuController::SpacingFor(4, 750), (Spacing{71, 142, true}));
  EXPECT_EQ(MainMenuController::SpacingFor(8, 750), (Spacing{22, 44, true}));
  EXPECT_EQ(MainMenuController::SpacingFor(10, 750), (Spacing{22, 22, false}));
}

TEST_F(HomeScreenTest, ContinueWorksOnlyWithASavedGame) {
  MainMenuController& home = OpenHome();
  EXPECT_TRUE(FindTapPoint("Play"));
  EXPECT_FALSE(FindTapPoint("Continue"));

  // Removes the first menu, so that its buttons cannot be found in place of the new ones; home
  // must not be used after this.
  home.Object().DestroyNow();
  // This flag in the preferences is enough to enable the button; the test writes no saved game.
  Preferences::SetInt(GetGameModePendingAlias(0), 1);
  OpenHome();
  EXPECT_TRUE(FindTapPoint("Continue"));
}

TEST_F(HomeScreenTest, ABadEntryIsLoggedAndTheOthersStillAppear) {
  using enum JV_MainMenu_ButtonType;
  SetButtonOrder({{GameButton, "first"},
                  {GameButton, "7"},
                  {GameButton, " 0 "},
                  {PromoButton, "customize"},
                  {MenuButton, "Challenges"}});
  // Announced before the menu opens, since that is when the entries are read. The entry with
  // spaces around the 0 is not among them: it gives the Play button.
  for (const char* alias : {"\"first\"", "\"7\"", "\"customize\""}) ExpectError(alias);

  std::vector<std::string> names;
  for (const auto& button : OpenHome().buttonsList) names.push_back(button->Object().Name());
  EXPECT_THAT(names, ElementsAre("Play", "Challenges"));
  Tap("Challenges");
  EXPECT_EQ(CountLogged("NYI:JV_MainMenu_MenuButton_Type.Challenges"), 1);
}

TEST_F(HomeScreenTest, TooManyButtonsScrollAndTheArrowShowsOnlyAtTheTop) {
  std::vector<JV_MenuButtonEntry> order(10, {JV_MainMenu_ButtonType::GameButton, "0"});
  // Comes eleventh, out of reach until the list has been scrolled.
  order.push_back({JV_MainMenu_ButtonType::MenuButton, "Statistics"});
  SetButtonOrder(order);
  const MainMenuController& home = OpenHome();
  EXPECT_EQ(home.scrollingArrowIndication->Alpha(), 1);
  EXPECT_FALSE(FindTapPoint("Statistics"));

  Drag("Play", {0, 3000});
  RunFor(2);
  EXPECT_EQ(home.scrollingArrowIndication->Alpha(), 0);
  EXPECT_TRUE(FindTapPoint("Statistics"));
}

TEST_F(HomeScreenTest, ALanguageChangeRelabelsItAndAThemeReloadReskinsIt) {
  const Image& background = OpenHome().imgBackground->imgReference();
  const SpritePtr before = background.GetSprite();
  ASSERT_TRUE(before);

  ChooseLanguage("es");
  DialogCanvasController::OnChangeTheme();
  RunFrames();
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Jugar", "Continuar", "Estadísticas"}));
  // Checked on its own, because a missing sprite would also differ from the old one.
  EXPECT_TRUE(background.GetSprite());
  EXPECT_NE(background.GetSprite(), before);
}

class HomeLayoutTest : public HomeScreenTest, public testing::WithParamInterface<ScreenInfo> {
 protected:
  HomeLayoutTest() : HomeScreenTest({.screen = GetParam()}) {}

  void ExpectSoundLayoutInEveryLanguage() {
    for (const char* language : {"en", "es", "fr", "de"}) {
      ChooseLanguage(language);
      Settle();
      EXPECT_THAT(drive::LayoutProblems(), IsEmpty()) << language;
    }
  }
};

TEST_P(HomeLayoutTest, TheScreenAndTheSideMenuFit) {
  EXPECT_FALSE(OpenHome().scrollView->IsEnabled());
  ExpectSoundLayoutInEveryLanguage();
  Tap("Menu");
  ExpectSoundLayoutInEveryLanguage();
  EXPECT_TRUE(FindTapPoint("About"));
}

// Test names must be unique within a suite, so two screens of the same width cannot both be
// listed.
INSTANTIATE_TEST_SUITE_P(Screens, HomeLayoutTest,
                         testing::Values(drive::kSmallPhone, drive::kNotchedPhone, drive::kTablet),
                         [](const auto& info) { return fmt::format("Width{}", info.param.width); });

}  // namespace
}  // namespace Spades
