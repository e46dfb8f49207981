/*
 * Checks which text a key gives and when labels take it up. A text is looked for in the player's
 * language and then in English, with remote documents ahead of the files, and the key itself is
 * the last resort. The remote documents are stood in for by a fetch that takes one second, so the
 * tests choose their moments around that delay.
 */
#include "content/localization/localized_text.h"
#include "platform/engine/waits.h"
#include "support/ui_fixture.h"

namespace Jorvane {
namespace {

using Texts = JV_LocalizationController;
constexpr const char* kYes = "JV_Generic_Button_Yes";
constexpr const char* kNo = "JV_Generic_Button_No";

class LocalizationTest : public UiTest {
 protected:
  LocalizationTest() : UiTest({.locale = "de-AT"}) {}

  void ServeDocuments(const char* json) {
    documents_ = Json::parse(json);
    // The documents are stored before the hook is handed over, because the hook reads them
    // whenever a fetch starts. An id that was not served gives a null document.
    Texts::instance().OnFirestoreInitialized([this](const std::string&, const std::string& id) {
      return Fetch(documents_.value(id, Json()));
    });
  }

  static LocalizedText& AddText(std::string key) {
    return AddCanvas().Add<Label>().Object().Add<LocalizedText>(std::move(key));
  }

 private:
  // Takes the document by value, so that the coroutine owns a copy that lasts through the delay.
  static Task<Json> Fetch(Json document) {
    co_await Delay(1);
    if (document == "offline") throw std::runtime_error("No network");
    co_return document;
  }

  Json documents_;
};

TEST(Languages, ALocaleGivesItsIsoCodeOrEnglish) {
  using namespace LocalizationCommon;
  // A region is dropped, but for Chinese it can choose the script: zh-TW gives zh-Hant. A script
  // that is named outright wins, so zh-Hans-HK stays zh-Hans. Unknown and empty locales give
  // English.
  const std::pair<const char*, const char*> cases[] = {
      {"fr-CA", "fr"},      {"el_GR.UTF-8", "el"},     {"nb-NO", "no"}, {"zh", "zh"},
      {"zh-TW", "zh-Hant"}, {"zh-Hans-HK", "zh-Hans"}, {"tlh", "en"},   {"", "en"}};
  for (const auto& [locale, isoCode] : cases) {
    EXPECT_EQ(LanguageToIso(LanguageOfLocale(locale)), isoCode) << locale;
  }
  EXPECT_EQ(LanguageToIso(DeviceLanguage::Unknown), "en");
  EXPECT_EQ(IsoCodeToLanguage("en"), DeviceLanguage::English);
}

using LocalizationStartTest = EngineTest;

TEST_F(LocalizationStartTest, AnswersWithTheKeyUntilItIsReadyAndKeepsAReturningPlayersChoice) {
  EXPECT_EQ(Texts::GetString(kYes), kYes);
  EXPECT_EQ(CountLogged("Localization Controller Not Initialized"), 1);

  UserData::InitUserData();
  UserData::userLocalization().SetSelectedLanguageIsoCode("fr");
  // Marks the player as a returning one, whose stored French must be used.
  UserData::userPrefsJustCreated = false;
  Await(Texts::instance().InitializeService());
  EXPECT_EQ(Texts::GetString(kYes), "Oui");
}

TEST_F(LocalizationTest, FallsBackFromThePlayersLanguageToEnglishToTheKey) {
  EXPECT_EQ(Texts::GetString(kYes), "Ja");
  ChooseLanguage("eu");
  EXPECT_EQ(Texts::GetString(kYes), "Yes");
  EXPECT_EQ(Texts::GetString("No such {0}", {"key"}), "No such {0}");
}

TEST_F(LocalizationTest, ATextThatLacksItsArgumentsComesUnformatted) {
  EXPECT_THAT(Texts::GetString({JV_Localization_Key::JV_ComingSoon_Body, {"Poker"}}),
              testing::HasSubstr("Poker"));
  // Without its argument the text keeps its {0} and the lack is logged.
  EXPECT_THAT(Texts::GetString("JV_ComingSoon_Body"), testing::HasSubstr("{0}"));
  EXPECT_EQ(CountLogged("Key: 'JV_ComingSoon_Body' || Arguments count: 0"), 1);
}

TEST_F(LocalizationTest, RemoteTextsWinOnceTheyHaveArrived) {
  // The German 0 is no text, yet it hides the German file's entry, so the lookup goes on to the
  // English document and finds "Nope".
  ServeDocuments(R"({"de": {"JV_Generic_Button_Yes": "Klar", "JV_Generic_Button_No": 0},
                     "en": {"JV_Generic_Button_No": "Nope"}})");
  RunFor(0.5);
  EXPECT_EQ(Texts::GetString(kYes), "Ja");
  RunFor(1);
  EXPECT_EQ(Texts::GetString(kYes), "Klar");
  EXPECT_EQ(Texts::GetString(kNo), "Nope") << "a field that is no text masks the file's";
}

TEST_F(LocalizationTest, AFailedOrLateDocumentLeavesTheFilesTexts) {
  ServeDocuments(R"({"de": {"JV_Generic_Button_Yes": "Klar"}, "fr": "offline"})");
  RunFor(0.5);
  ExpectError("No network");
  // The German document is still half a second away. Two seconds later both fetches are over, and
  // neither the late "Klar" nor the error has displaced the French file's text.
  ChooseLanguage("fr");
  RunFor(2);
  EXPECT_EQ(Texts::GetString(kYes), "Oui");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageWhileItIsEnabledAndHasAKey) {
  LocalizedText& following = AddText(kYes);
  LocalizedText& disabled = AddText(kYes);
  LocalizedText& forced = AddText(kYes);
  disabled.SetEnabled(false);
  forced.ForceText("Mine");
  // A blank key counts as none, so the forced text outlives the language change until a real key
  // is set.
  forced.Set(" ");

  ChooseLanguage("fr");
  EXPECT_EQ(following.text(), "Oui");
  EXPECT_EQ(disabled.text(), "Ja");
  EXPECT_EQ(forced.text(), "Mine");

  disabled.SetEnabled(true);
  forced.Set(kNo);
  EXPECT_EQ(disabled.text(), "Oui");
  EXPECT_EQ(forced.text(), "Non");
}

}  // namespace
}  // namespace Jorvane
