/*
 * Drives the player's tabbed sheet of settings, game options, statistics, achievements and
 * leaderboard through a simulated screen, and checks both what is drawn and what is left in the
 * user data. The fixture makes the sheet once, and a test then opens it, taps its controls and
 * lets it settle before looking. Edits made on the settings page stay pending until the sheet
 * closes or the row is saved, so several checks compare the stored value before and after. User
 * data is filled in before the page that reads it is shown.
 */
#include <gmock/gmock.h>

#include "app/adapter/jorvane_adapter.h"
#include "platform/local/embedded_services.h"
#include "platform/sdk/playfab.h"
#include "platform/sdk/registry.h"
#include "screens/dialog_canvas_fixture.h"
#include "screens/leaderboard/leaderboard_tab.h"
#include "screens/settings/settings_tab.h"
#include "screens/settings/settings_tabbed_sheet.h"
#include "screens/statistics/achievement_tab.h"
#include "screens/statistics/statistics_tab.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr Color kRed = Color::Hex(0xFF0000);

// The tabbed sheet of the player's pages, which no control opens.
class SettingsTabs : public DialogCanvasFixture {
 protected:
  SettingsTabs() {
    sheet = Instantiate(SettingsTabbedSheetTemplate, *canvas->bottomSheetsParent)
                .Require<OverlayTabbedSheetTemplate>();
    RunFrames(2);
  }

  // Searches the whole world for the page and dereferences the result unchecked, so the page must
  // exist. It is found before the sheet has been shown and after it has closed, which lets tests
  // prepare a page or check what closing left behind.
  template <typename Tab>
  Tab& Page() const {
    return *SceneObject::World().GetInChildren<Tab>();
  }

  // Rank, name and value in that order, as drawn. A name such as "<b>P0</b>" therefore proves that
  // its tags were not taken as markup.
  static std::vector<std::string> Texts(const LeaderboardRow& row) {
    return {row.Rank->ShownText(), row.Name->ShownText(), row.Value->ShownText()};
  }

  Ref<OverlayTabbedSheetTemplate> sheet;
};

TEST_F(SettingsTabs, EachPageOpensFromItsTab) {
  UserData::achievements().items = {
      {.nameKey = "Winner", .matchingStatistic = UserGameStatisticType::GamesWon, .threshold = 5},
      {.nameKey = "Player",
       .matchingStatistic = UserGameStatisticType::GamesPlayed,
       .threshold = 2}};
  // The fixture has no web, so the board cannot load, and says so.
  ExpectError("Nothing provides");
  sheet->ShowAllTabs();
  Settle();
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Settings", "Game options", "Statistics",
                                                   "Achievements", "Most wins"}));

  Tap("Tab2");
  Settle();
  // Six for a player with no score and no time recorded; those two statistics would make it eight.
  EXPECT_THAT(Page<StatisticsTab>().statRows, SizeIs(6));
  Tap("Tab3");
  Settle();
  EXPECT_THAT(Page<AchievementTab>().achievementRows, SizeIs(2));
  // No game has been won, and the goal "Winner" needs 5.
  EXPECT_THAT(drive::VisibleTexts(), Contains("0 / 5"));
  Tap("Tab4");
  Settle();
  EXPECT_TRUE(Page<LeaderboardTab>().Object().IsActive());
  // The failed load leaves a message, which is answered before the sheet's own Close is tapped.
  Tap("btnOK");
  Settle();

  Tap("Close");
  Settle();
  EXPECT_FALSE(sheet->shown());
  // The pages outlive the closing, but their rows do not, so the next opening starts from empty
  // lists.
  EXPECT_THAT(Page<AchievementTab>().achievementRows, SizeIs(0));
  EXPECT_THAT(Page<StatisticsTab>().statRows, SizeIs(0));
}

TEST_F(SettingsTabs, TheLanguageChangesWhenTheSheetCloses) {
  sheet->Show(0);
  Settle();
  const SettingLanguage& language = *Page<SettingsTab>().settingLanguage;
  EXPECT_THAT(language.ddLanguages->Options(), ElementsAre("de", "en", "es", "fr"));
  // Index 1 of the sorted options is "en", the language in use.
  EXPECT_EQ(language.ddLanguages->Value(), 1);

  Tap("Languages");
  // Item0 is "de". Picking it only marks the row as modified, and the selected language stays "en"
  // until Close has been tapped and the sheet has settled.
  Tap("Languages/List/Item0");
  EXPECT_TRUE(language.modified());
  EXPECT_EQ(UserData::userLocalization().selectedLanguageIsoCode(), "en");
  Tap("Close");
  Settle();
  EXPECT_EQ(UserData::userLocalization().selectedLanguageIsoCode(), "de");
  EXPECT_FALSE(sheet->shown());
}

TEST_F(SettingsTabs, ANewDisplayNameIsSentOnlyWhenItDiffersAndATakenOneMayBeRetried) {
  local::ProvideEmbeddedServices(Scratch("overlay"));
  sdk::Get<sdk::PlayFabClientAPI>().TitleId = "title";
  // Stored before the sheet is shown, since the field is expected to hold this name once the page
  // is up.
  UserData::preferences().displayNameV2 = "Bob";
  sheet->Show(0);
  Settle();
  SettingDisplayName& name = *Page<SettingsTab>().settingDisplayName;
  EXPECT_EQ(name.inputField->Text(), "Bob");

  // Save answers whether the sheet may close. An empty name and the stored one both count as
  // unmodified, so it answers true and there is nothing to send.
  for (const char* unsent : {"", "Bob"}) {
    name.inputField->SetText(unsent);
    EXPECT_FALSE(name.modified()) << unsent;
    EXPECT_TRUE(Await(name.Save())) << unsent;
  }

  // A name of one of the sample players is taken.
  ExpectError("UpdateUserTitleDisplayName");
  name.inputField->SetText("Sample Ace");
  ASSERT_TRUE(name.modified());
  // Either answer keeps "Bob" stored and "Sample Ace" in the field. Retry gives false, which keeps
  // the sheet open for another attempt, and cancel gives true.
  for (const auto& [answer, mayClose] : {std::pair{"btnRetry", false}, {"btnCancel", true}}) {
    // The task is held and not awaited yet, because Save waits for the player's answer to the
    // message. Settling brings the message up, the tap answers it, and only then can the await
    // end.
    const Task<bool> saved = name.Save();
    Settle();
    EXPECT_THAT(drive::VisibleTexts(), Contains("Name already taken")) << answer;
    Tap(answer);
    EXPECT_EQ(Await(saved), mayClose) << answer;
    EXPECT_EQ(UserData::preferences().displayNameV2, "Bob");
    EXPECT_EQ(name.inputField->Text(), "Sample Ace");
  }

  name.inputField->SetText("Robert");
  EXPECT_TRUE(Await(name.Save()));
  EXPECT_EQ(UserData::preferences().displayNameV2, "Robert");
}

TEST_F(SettingsTabs, ASkinRowShowsOnlyWithAChoiceAndStepsWithinItsList) {
  // Only the default themes ship; the others would be downloaded first.
  ExpectError("AssetBundle not found backgrounds");
  SettingsTab& tab = Page<SettingsTab>();
  // One skin leaves nothing to choose, so this row is hidden. The next has two, and stays visible
  // although "Velvet" is not among them, which gives it the index -1.
  SettingSkinsNavigationList& single = tab.CreateSkinSetting("cardbacks", {"Royal"}, "Royal");
  SettingSkinsNavigationList& unknown =
      tab.CreateSkinSetting("backgrounds", {"Default", "Walnut"}, "Velvet");
  sheet->Show(0);
  Settle();
  EXPECT_FALSE(single.Object().IsActive());
  EXPECT_TRUE(unknown.Object().IsActive());
  EXPECT_EQ(unknown.itemIndex(), -1);

  SettingSkinsNavigationList& row =
      tab.CreateSkinSetting("backgrounds", {"Default", "Ruby", "Walnut"}, "Default");
  // This row is made after the sheet was shown, so the test calls Init itself.
  row.Init();
  EXPECT_EQ(row.itemIndex(), 0);
  EXPECT_EQ(row.img->filename,
            "backgrounds_Default_" + EnumName(JorvaneAdapter::screenResolutionVariant()));
  EXPECT_FALSE(row.btnPrevious->IsInteractable());
  EXPECT_TRUE(row.btnNext->IsInteractable());
  // The handlers are called directly, past the disabled buttons, to show that they keep to the
  // list themselves: back from 0 stays at 0, and three steps forward go 1, 2, 2.
  row.OnPrevClicked();
  EXPECT_EQ(row.itemIndex(), 0);
  row.OnNextClicked();
  row.OnNextClicked();
  row.OnNextClicked();
  EXPECT_EQ(row.itemIndex(), 2);
  EXPECT_EQ(row.img->filename,
            "backgrounds_Walnut_" + EnumName(JorvaneAdapter::screenResolutionVariant()));
  EXPECT_TRUE(row.btnPrevious->IsInteractable());
  EXPECT_FALSE(row.btnNext->IsInteractable());
}

TEST_F(SettingsTabs, TheGameOptionsPageHoldsACopyOfTheOptionsSheet) {
  sheet->Show(1);
  Settle();
  EXPECT_TRUE(Page<GameSettingsTab>().gameSettingsGO);
  sheet->Hide();
  Settle();
  // The copy lives only while the page is shown; hiding the sheet drops it.
  EXPECT_FALSE(Page<GameSettingsTab>().gameSettingsGO);
}

TEST_F(SettingsTabs, TheLeaderboardFillsTenRowsAtMostAndShowsNamesAsTheyAre) {
  UserData::SetPlayfabPlayerId("me");
  UserData::preferences().displayNameV2 = "Myself";
  sdk::GetLeaderboardResult board;
  // Two entries more than there are rows. Positions count from 0 and ranks from 1, so the last row
  // shows position 9 as "10" with the value 90 - 9 = 81.
  for (int i = 0; i < 12; ++i) {
    board.Leaderboard.push_back({.Position = i,
                                 .PlayFabId = fmt::format("id{}", i),
                                 .DisplayName = fmt::format("<b>P{}</b>", i),
                                 .StatValue = 90 - i});
  }
  // The player's own entry is recognised by its id. It is drawn in red under the local name
  // "Myself", not under the board's "Old".
  board.Leaderboard[1] = {.Position = 1, .PlayFabId = "me", .DisplayName = "Old", .StatValue = 80};
  // An entry without a name shows its id, here "id2".
  board.Leaderboard[2].DisplayName = "";

  LeaderboardTab& tab = Page<LeaderboardTab>();
  tab.UpdateLeaderboardItems(board);
  ASSERT_THAT(tab.Top10LB, SizeIs(10));
  EXPECT_THAT(Texts(tab.Top10LB[0]), ElementsAre("1", "<b>P0</b>", "90"));
  EXPECT_THAT(Texts(tab.Top10LB[1]), ElementsAre("2", "Myself", "80"));
  EXPECT_EQ(tab.Top10LB[1].Name->GetColor(), kRed);
  EXPECT_THAT(Texts(tab.Top10LB[2]), ElementsAre("3", "id2", "88"));
  EXPECT_EQ(tab.Top10LB[2].Name->GetColor(), kBlack);
  EXPECT_THAT(Texts(tab.Top10LB[9]), ElementsAre("10", "<b>P9</b>", "81"));

  // A shorter answer must also clear rows filled by the one before: the fourth keeps its rank and
  // loses its name and value.
  board.Leaderboard.resize(3);
  tab.UpdateLeaderboardItems(board);
  EXPECT_THAT(Texts(tab.Top10LB[3]), ElementsAre("4", "", ""));
  EXPECT_EQ(tab.Top10LB[3].Rank->GetColor(), kWhite);
}

}  // namespace
}  // namespace Jorvane
