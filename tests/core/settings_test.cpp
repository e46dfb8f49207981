/*
 * Checks where settings come from and what happens when a source is missing or unreadable. Shipped
 * assets must load completely, and a broken one stops the app. Options read the saved preference
 * first, then the remote default if they are told to use it, and then a built-in value. Remote
 * texts are converted strictly and without regard to the device's culture, with the caller's
 * fallback in reserve. Version texts and old version numbers are checked at the end.
 */
#include <locale>

#include "core/options/option_assets.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/framework_settings.h"
#include "core/settings/game_settings.h"
#include "core/settings/settings_asset.h"
#include "core/versions/semantic_version.h"
#include "platform/engine/preferences.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct SettingsTest : EngineTest {
  // Every key of remote config holds this text.
  static void SetRemoteText(const std::string& text) {
    // The text is captured by value because the source is still called after this function has
    // returned.
    RemoteConfig::SetSource({.text = [text](const std::string&) { return text; }});
  }
};

TEST_F(SettingsTest, TheShippedAssetsLoad) {
  EXPECT_EQ(JV_GameSettings::Get().gameButtons.at(0).gameType, GameStartedType::VsRobot);
  EXPECT_THAT(ToJsonText(JV_GameSettings::Get().mainMenuButtonsOrder),
              HasSubstr(R"("buttonType":"GameButton")"));
  for (const RCGameKeys key : EnumValues<RCGameKeys>()) {
    const auto& shipped = JV_RCGameKeysScriptable::Get().gameKeys;
    // Each key has to be in the shipped list exactly once: a missing key and a duplicate both
    // fail.
    EXPECT_EQ(std::ranges::count(shipped, EnumName(key), &NameValue::Key), 1) << EnumName(key);
  }
  const auto* score = JV_GameOptionsScriptable::Get().Find("WinningScore");
  // Casting to a reference throws if the option has another type, so the type is checked along
  // with the value.
  EXPECT_EQ(dynamic_cast<const IGameOption<int>&>(*score).LoadValue(), 500);
  const auto* time = JV_GameOptionsScriptable::Framework().Find("notificationPreference");
  EXPECT_EQ(dynamic_cast<const IGameOptionList&>(*time).LoadValue(), "Afternoon");
}

TEST_F(SettingsTest, AMissingOrMalformedAssetStopsTheAppAndSaysWhere) {
  ExpectError("JV_Settings/");
  EXPECT_THAT([] { LoadSettingsAsset<JV_GameSettings>("JV_Settings/Nothing"); },
              ThrowsMessage<SettingsError>(HasSubstr("JV_Settings/Nothing")));
  // The asset exists but belongs to another settings type. The message has to name both the file
  // and the field that does not fit.
  EXPECT_THAT([] { LoadSettingsAsset<JV_GameSettings>("JV_Settings/Framework"); },
              ThrowsMessage<SettingsError>(
                  AllOf(HasSubstr("JV_Settings/Framework.json"), HasSubstr("recordPassPhrase"))));
  EXPECT_NE(Engine::ExitCode(), 0);
}

TEST(GameSettings, HasALeaderboardForEachPeriodInItsMask) {
  JV_GameSettings settings{.leaderboardStatistic = UserGameStatisticType::GamesWon};
  // Without any period there is still the board with the plain name.
  EXPECT_THAT(settings.GetAllLeaderboards(), ElementsAre("GamesWon"));
  settings.leaderboardResetPeriods = StatisticResetPeriods::Monthly | StatisticResetPeriods::Daily;
  // The order of the boards is fixed and does not depend on how the mask was written.
  EXPECT_THAT(settings.GetAllLeaderboards(),
              ElementsAre("GamesWon", "GamesWon_Daily", "GamesWon_Monthly"));
}

TEST_F(SettingsTest, AnOptionTakesItsDefaultFromRemoteConfigWhenThatIsUsable) {
  ExpectError("Trying to deserialize default value for setting: Sounds, value: 1");
  ExpectError("is not of the type of Sounds");
  JV_GameOptionScriptableBool option;
  option.name = "Sounds";
  option.defaultValueFromRC = true;
  EXPECT_FALSE(option.LoadValue());
  // Numbers do not count as flags here, while " TRUE " does, whatever its case and the blanks
  // around it.
  SetRemoteText("1");
  EXPECT_FALSE(option.LoadValue());
  SetRemoteText(" TRUE ");
  EXPECT_TRUE(option.LoadValue());

  option.SaveValue(false);
  // The saved value wins, although the remote text still says TRUE.
  EXPECT_FALSE(option.LoadValue());
  // A stored 2 is neither of the two flag values. It is reported and read as false, not replaced
  // by the remote default.
  Preferences::SetInt("Sounds", 2);
  EXPECT_FALSE(option.LoadValue());
}

TEST_F(SettingsTest, AListOptionFallsBackOnItsFirstChoice) {
  ExpectError("Trying to get setting Pace, no options supplied");
  ExpectError("Trying to get setting Pace, value on index -1.");
  ExpectError("Trying to save setting Pace, FAST not found");
  JV_GameOptionScriptableList option;
  option.name = "Pace";
  // With no choices at all, the result is an empty text and a logged error.
  EXPECT_EQ(option.LoadValue(), "");
  option.options = {"slow", "fast"};
  EXPECT_EQ(option.LoadValue(), "slow");
  option.SaveValue("fast");
  // The position in the list is stored and not the text, so reordering the options changes what a
  // saved choice means.
  EXPECT_EQ(Preferences::GetInt("Pace"), 1);
  EXPECT_EQ(option.LoadValue(), "fast");
  // The comparison respects case. The failed save also drops the earlier choice, as loading now
  // gives the first option instead of "fast".
  option.SaveValue("FAST");
  EXPECT_EQ(option.LoadValue(), "slow");
}

TEST_F(SettingsTest, RemoteValuesThatDoNotConvertGiveTheFallback) {
  const struct {
    const char* text;
    int asInt;
    // -1 marks the fallback. "1.5" converts only as a float, "1e99" is too large for either type,
    // and "1,5" and "1 000" fail as a whole instead of being read up to the odd character.
    float asFloat;
  } cases[] = {{"", -1, -1},     {" +12 ", 12, 12}, {"1.5", -1, 1.5},           {"1,5", -1, -1},
               {"1e99", -1, -1}, {"1 000", -1, -1}, {"-2500.25", -1, -2500.25f}};
  // A device whose culture writes "1.000,5" reads the server's numbers as every other does.
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet and deletes it, so there is no delete here.
  const std::locale commas(std::locale::classic(), new CommaDecimals);
  // The global locale is shared by the whole process and is put back after the loop, so that later
  // tests do not inherit the commas.
  const std::locale previous = std::locale::global(commas);
  for (const std::locale& device : {std::locale::classic(), commas}) {
    std::locale::global(device);
    for (const auto& c : cases) {
      SetRemoteText(c.text);
      EXPECT_EQ(RemoteConfig::GetRCValueForGeneric("key", -1), c.asInt) << c.text;
      EXPECT_EQ(RemoteConfig::GetRCValueForGeneric("key", -1.f), c.asFloat) << c.text;
    }
  }
  std::locale::global(previous);

  // An empty flag means that the text does not convert and the fallback is expected.
  const std::pair<const char*, std::optional<bool>> flags[] = {
      {"TRUE", true}, {" false ", false}, {"1", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, flag] : flags) {
    SetRemoteText(text);
    // Trying both fallbacks keeps a lucky match from hiding a text that was not read at all.
    for (const bool fallback : {false, true}) {
      EXPECT_EQ(RemoteConfig::GetRCValueForGeneric("key", fallback), flag.value_or(fallback))
          << text;
    }
  }
  SetRemoteText("");
  EXPECT_EQ(RemoteConfig::GetRCValueStr("key", "fallback"), "fallback");

  ExpectError("RCG_AIChance");
  const std::vector<int> fallback = {7};
  const auto read = [&](const char* text) {
    SetRemoteText(text);
    return RemoteConfig::GetRCValueForStruct<std::vector<int>>(RCGameKeys::RCG_AIChance, fallback);
  };
  EXPECT_EQ(read("[1,2]"), std::vector({1, 2}));
  // Broken JSON gives the fallback, but a valid null is an answer of its own and gives an empty
  // optional.
  EXPECT_EQ(read("[1,2"), fallback);
  EXPECT_EQ(read("null"), std::nullopt);
}

TEST_F(SettingsTest, VersionsAreReadFromTextsAndOldNumbers) {
  ExpectError("\"1.2\" has fewer than three parts");
  // Surrounding blanks are dropped and parts beyond the third are kept. A part that is not a
  // number becomes 0, as in "1.2.3-beta", while a text with too few parts loses everything,
  // including its build number 9.
  const std::pair<SemanticVersion, const char*> cases[] = {
      {{" 2.0.1 ", " 7 "}, "2.0.1(7)"},
      {{"1.2.3.4.5", "45"}, "1.2.3.4.5(45)"},
      {"1.2.3-beta", "1.2.0(0)"},
      {{"1.2", "9"}, "0.0.0(0)"},
      {SemanticVersion::ConvertLegacyIntegerVersion(0), "0.0.0(0)"},
      {SemanticVersion::ConvertLegacyIntegerVersion(15), "1.5.0(0)"},
      {SemanticVersion::ConvertLegacyIntegerVersion(345), "1.24.5(0)"},
      {SemanticVersion::ConvertLegacyIntegerVersion(1234), "1.2.3(0)"}};
  // The old numbers do not map digit by digit in every case: 15 is 1.5.0 and 1234 is 1.2.3, but
  // 345 is 1.24.5.
  for (const auto& [version, text] : cases) EXPECT_EQ(version.ToString(), text);
}

TEST(SemanticVersion, TheBuildNumberCountsOnlyTowardsGreater) {
  const SemanticVersion early("1.9.0", "4"), late("1.9.0.1", "5");
  // Equality looks at the first three parts, so the extra .1 and the build numbers 4 and 5 make no
  // difference. They do for "greater", which means that == and > can both hold for the same pair.
  EXPECT_TRUE(early == late);
  EXPECT_TRUE(late > early);
  EXPECT_FALSE(early < late);
  // Parts are compared as numbers: 9 is less than 10, although "9" sorts after "10" as text.
  EXPECT_TRUE(late < "1.10.0");
  EXPECT_FALSE("1.8.9" >= early);
}

}  // namespace
}  // namespace Jorvane
