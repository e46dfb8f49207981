/*
 * Plays a player filling in the survey "fun" and checks both the paging of the window and the
 * report that reaches Firestore. Opening prompts the window with a configuration, answers are taps
 * on controls found by name, and a pause after each lets the page move before the next tap.
 * Submitting and closing early both send a report, but each stamps a different date in the survey
 * data. The last tests cover the developers' entry and the wording of one answer.
 */
#include "screens/surveys/survey.h"

#include <gmock/gmock.h>

#include "content/localization/localized_button.h"
#include "drive/simulation/visible_ui.h"
#include "platform/engine/game_time.h"
#include "platform/formats/strings.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "support/survey_fixture.h"
#include "support/ui_fixture.h"
#include "ui/kit/basics.h"
#include "ui/windows/abstract_showable.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The survey "fun": score, FavouritePart (one choice), ComputerPlayers (a grade), Wishes (several
// choices), feedback.
class SurveyWindowTest : public SurveyTest {
 protected:
  // The services come first, as the controller is initialised on top of them.
  SurveyWindowTest() {
    StartServices();
    SurveyController::Init();
  }

  JV_Survey& Open(const SurveyConfig& config) {
    auto& survey = Instantiate<JV_Survey>(
        SurveyTemplate, kit::ScreenCanvas(SceneObject::World(), "Layer", kit::Layer::Sheets));
    survey.Prompt(&config);
    RunFor(0.6);
    // Kept so that Counter can read the window opened last.
    survey_ = survey;
    return survey;
  }
  JV_Survey& OpenFun() { return Open(Await(SurveyController::LoadConfigAsync("fun"))); }

  // Answers, and lets the page move.
  void Answer(std::string_view control) {
    Tap(control);
    RunFor(0.7);
  }
  std::string Counter() const { return survey_->FormTracker->Text(); }
  // Counts as shown only when it can be tapped.
  bool NextShown() const { return drive::FindTapPoint("Next").has_value(); }

  // The player's report as Firestore keeps it, which must be what was sent.
  Json Report() {
    RunFor(1);
    const auto stored = StoredReport("fun");
    Json sent;
    // Calls that only read and calls for other documents are skipped, and the last write wins.
    // Each field is a player whose report is itself JSON text, hence the second parse.
    for (const Json& call : CallsTo("firestore")) {
      if (call["call"] == "Get" || call["args"]["path"] != "survey_reports/fun") continue;
      for (const auto& [player, report] : call["args"]["fields"].items()) {
        sent = ParseJson(report.get<std::string>());
      }
    }
    // If nothing was stored, the comparison is with null.
    EXPECT_EQ(stored.value_or(Json()), sent);
    return sent;
  }

 private:
  Ref<JV_Survey> survey_;
};

// A score, a single choice and a grade are complete with one tap and move on by themselves. Wishes
// takes several and feedback is free text, so pages 4 and 5 offer Next.
TEST_F(SurveyWindowTest, AnsweringStepsOnWhereOneAnswerIsAll) {
  auto& survey = OpenFun();
  const struct {
    const char* answer;  // to the page before
    const char* counter;
    bool next;
  } steps[] = {{nullptr, "1/5", false},
               {"Score7", "2/5", false},
               {"Bidding", "3/5", false},
               {"Grade3", "4/5", true},
               {"Next", "5/5", true}};
  for (const auto& step : steps) {
    // The first step has no answer and checks the page the survey opens on.
    if (step.answer) Answer(step.answer);
    EXPECT_EQ(Counter(), step.counter);
    EXPECT_EQ(NextShown(), step.next) << step.counter;
  }
  EXPECT_EQ(survey.NextButton->txt->key, "JV_Survey_Submit");
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());

  // Going back from the first page has to stay there and not reach -1.
  survey.SetActiveSheetId(0);
  survey.OnPreviousButtonClicked();
  EXPECT_EQ(survey.ActiveSheetId(), 0);
}

TEST_F(SurveyWindowTest, ChangingASingleChoiceStepsOnOnce) {
  auto& survey = OpenFun();
  Answer("Score7");
  Answer("Bidding");
  Tap("Previous");
  RunFor(0.7);
  // Pages count from 0, so this is FavouritePart, with Bidding still chosen.
  ASSERT_EQ(survey.ActiveSheetId(), 1);
  Answer("Tricks");  // the group reports Bidding going off, then Tricks going on
  // Moving on for both reports would end at page 3.
  EXPECT_EQ(survey.ActiveSheetId(), 2);
}

TEST_F(SurveyWindowTest, AQuestionOfAnUnknownKindIsLeftOut) {
  SurveyConfig config = Await(SurveyController::LoadConfigAsync("fun"));
  // 7 is no known kind. The question goes in front, so the count of "1/5" shows that it takes up
  // neither the first page nor a place in the total.
  config.questions.insert(config.questions.begin(), {"Odd", static_cast<QuestionType>(7), {"A"}});
  Open(config);
  EXPECT_EQ(Counter(), "1/5");
  EXPECT_EQ(CountLogged("Odd of survey fun has the unknown type 7"), 1);
  EXPECT_EQ(JV_AbstractShowable::activeWindows.size(), 1u);
}

TEST_F(SurveyWindowTest, SubmittingSendsEveryAnswerChoicesFirst) {
  OpenFun();
  Answer("Score9");
  Answer("Tricks");
  Answer("Grade4");
  for (const char* wish : {"Statistics", "Themes", "Hints"}) Tap(wish);
  // A second tap takes the choice back, which leaves Statistics and Hints for the report.
  Tap("Themes");  // not any more
  Answer("Next");
  Tap("Feedback");
  Type("More partners");
  Tap("Next");
  RunFor(0.5);

  const Json report = Report();
  EXPECT_EQ(report["NPS"], 9);
  // ComputerPlayers was asked before Wishes but comes last, as graded questions follow the
  // choices. The grade is sent as text in a list, in the same form as a choice.
  EXPECT_EQ(report["answers"],
            ParseJson(R"([{"questionId": "FavouritePart", "answerId": ["Tricks"]},
                                             {"questionId": "Wishes", "answerId": ["Statistics", "Hints"]},
                                             {"questionId": "ComputerPlayers", "answerId": ["4"]}])"));
  EXPECT_EQ(report["feedback"], ParseJson(R"({"feedback": "More partners", "email": null})"));
  EXPECT_EQ(report["segment"], "Install");
  EXPECT_TRUE(report["gamePlayedCount"].is_null());
  EXPECT_GT(SurveyController::Data().lastSubmittedSurvey, Time::Now() - std::chrono::hours(1));
  // Submitting stamps only the submission; the display date keeps its default. Closing early does
  // the reverse.
  EXPECT_EQ(SurveyController::Data().lastDisplayedSurvey, DateTime{});
  EXPECT_THAT(JV_AbstractShowable::activeWindows, IsEmpty());
}

TEST_F(SurveyWindowTest, ClosingEarlySendsWhatWasAnsweredAsADismissal) {
  OpenFun();
  Answer("Score2");
  Tap("Close");
  const Json report = Report();
  EXPECT_EQ(report["NPS"], 2);
  // Unanswered questions are sent too: a choice as an empty list, a grade as "-1".
  EXPECT_EQ(report["answers"], ParseJson(R"([{"questionId": "FavouritePart", "answerId": []},
                                             {"questionId": "Wishes", "answerId": []},
                                             {"questionId": "ComputerPlayers", "answerId": ["-1"]}])"));
  EXPECT_EQ(report["feedback"], ParseJson(R"({"feedback": null, "email": null})"));
  EXPECT_GT(SurveyController::Data().lastDisplayedSurvey, Time::Now() - std::chrono::hours(1));
  EXPECT_EQ(SurveyController::Data().lastSubmittedSurvey, DateTime{});
}

TEST_F(SurveyWindowTest, TheDialogCanvasOpensTheDefaultSurveyForDevelopers) {
  Instantiate(DialogCanvasTemplate, SceneObject::World());
  RunFrames();
  DialogCanvasController::DebugSurvey();
  RunFor(0.6);
  // The default survey has two pages, unlike "fun" with its five.
  EXPECT_THAT(drive::VisibleTexts(), Contains("1/2"));
}

// The survey's texts are the framework's, written apart from the game's; a player asked what they
// enjoy should meet the word for a bid that the table's score sheet uses, "Tricks / bid".
using SurveyTexts = UiTest;

TEST_F(SurveyTexts, CallABidWhatTheGameCallsIt) {
  for (const char* language : {"en", "es", "fr", "de"}) {
    ChooseLanguage(language);
    const std::string line = JV_LocalizationController::GetString("GM_ScorePopUp_Line_Tricks");
    // Takes what follows the slash: in "Tricks / bid" it stands at index 7, so the text from index
    // 9 is "bid". Both sides are lowered because only the word matters, not its capitals.
    const std::string bid = ToLower(line.substr(line.find("/ ") + 2));
    EXPECT_THAT(ToLower(JV_LocalizationController::GetString("JV_Survey_Answer_Bidding")),
                HasSubstr(bid))
        << language;
  }
}

}  // namespace
}  // namespace Jorvane
