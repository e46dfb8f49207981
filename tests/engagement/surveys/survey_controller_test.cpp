/*
 * Follows a survey from its remote config entry to the prompt, and from there to the stored
 * history and the report. `Start` serves the entries and starts the services,
 * `SurveyController::Init` registers the surveys not used up yet as conditions, and `Fire`
 * triggers a location and waits for the outcome in `prompted`. The history in the "SurveyData"
 * file links one launch to the next, so the tests read it back from disk or write it themselves
 * before `Init`.
 */
#include <gmock/gmock.h>

#include "core/files/json_object_local_file.h"
#include "engagement/conditions/condition_controller.h"
#include "platform/engine/game_time.h"
#include "platform/formats/files.h"
#include "support/survey_fixture.h"

namespace Jorvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct SurveyControllerTest : SurveyTest {
  // Remote config is read as the services start.
  void Start(std::string_view entries, int displayDelay = 7, int submissionDelay = 30) {
    ServeConfig(entries, displayDelay, submissionDelay);
    StartServices();
  }

  // Clears `prompted` first, so that a prompt left from an earlier firing cannot pass for a new
  // one.
  void Fire(TriggerLocation location) {
    prompted.reset();
    JV_ConditionController::TriggerConditions(location);
    RunFor(3);  // the online probe, and Firestore
  }

  // Reads the file afresh instead of asking the controller, which proves that the history was
  // saved and not merely held in memory.
  static SurveyData Stored() {
    return JsonObjectLocalFile<SurveyData>("SurveyData", /*base64Enc=*/true).Load();
  }
};

TEST_F(SurveyControllerTest, AskedOnlyOnceTheDismissalAndSubmissionPausesAreOver) {
  const DateTime never{};
  // With pauses of 7 days after a dismissal and 30 after a submission, both must be over: 30 days
  // since the dismissal do not help while the submission is 29 days old. In the first row the
  // subtraction leads back to the default date, which stands for never.
  const struct {
    TimeSpan sinceDismissal;
    std::optional<TimeSpan> sinceSubmission;
    bool allowed;
  } cases[] = {
      {Time::Now() - never, std::nullopt, true},  // a fresh install
      {7 * 24h + 12h, std::nullopt, true},
      {6 * 24h + 23h, std::nullopt, false},
      {30 * 24h, 29 * 24h, false},
      {30 * 24h, 30 * 24h + 1h, true},
  };
  Start("", /*displayDelay=*/7, /*submissionDelay=*/30);
  for (const auto& c : cases) {
    SurveyData data;
    data.lastDisplayedSurvey = Time::Now() - c.sinceDismissal;
    if (c.sinceSubmission) data.lastSubmittedSurvey = Time::Now() - *c.sinceSubmission;
    JsonObjectLocalFile<SurveyData>("SurveyData", true).Save(data);
    // `Init` loads the history again; without it the check would use the data of the previous row.
    SurveyController::Init();
    EXPECT_EQ(SurveyController::CheckLastSurvey(), c.allowed)
        << c.sinceDismissal / 1h << " h since the dismissal";
  }
}

// "fun" always wins its roll and "never" always loses it. Both are recorded and lose their
// condition, so a lost roll is not repeated at the next round end.
TEST_F(SurveyControllerTest, ASurveyIsUsedUpForGoodWhetherItIsShownOrLostToTheRoll) {
  Start(Entry("fun", "ROUND_END", 100) + "," + Entry("never", "ROUND_END", 0) + "," +
        Entry("later", "GAME_START", 100));
  SurveyController::Init();
  EXPECT_THAT(JV_ConditionController::conditions(), SizeIs(3));

  Fire(TriggerLocation::ROUND_END);
  ASSERT_TRUE(prompted);
  EXPECT_EQ(prompted->surveyId, "fun");
  std::vector<std::pair<std::string, QuestionType>> questions;
  for (const auto& question : prompted->questions) {
    questions.emplace_back(question.questionId, question.type);
  }
  using enum QuestionType;
  EXPECT_THAT(questions, ElementsAre(std::pair{"FavouritePart", SINGLE_CHOICE},
                                     std::pair{"ComputerPlayers", GRADE_RANGE},
                                     std::pair{"Wishes", MULTI_CHOICE}));
  EXPECT_THAT(Stored().triggeredSurvey, ElementsAre("fun", "never"));
  EXPECT_THAT(JV_ConditionController::conditions(), SizeIs(1));  // "later" still waits

  Fire(TriggerLocation::ROUND_END);
  EXPECT_FALSE(prompted);

  // At the next launch only the survey that is left is registered.
  SurveyController::Init();
  EXPECT_THAT(JV_ConditionController::conditions(), SizeIs(1));
}

// Without a connection nothing is recorded and the condition stays registered, so the same
// location can bring the survey up later.
TEST_F(SurveyControllerTest, OfflineTheSurveyWaitsForTheNextFiring) {
  Start(Entry("fun", "ROUND_START", 100));
  SurveyController::Init();
  Device().online = false;
  Fire(TriggerLocation::ROUND_START);
  EXPECT_FALSE(prompted);
  EXPECT_THAT(SurveyController::Data().triggeredSurvey, IsEmpty());

  Device().online = true;
  Fire(TriggerLocation::ROUND_START);
  ASSERT_TRUE(prompted);
  EXPECT_EQ(prompted->surveyId, "fun");
}

// Skipping stamps the time of the last display, which starts the pause of 7 days. The survey that
// fires during it is held back without being recorded, so it still has its chance afterwards.
TEST_F(SurveyControllerTest, ASurveyDuringThePauseAfterAnotherIsNotUsedUp) {
  Start(Entry("fun", "ROUND_END", 100), /*displayDelay=*/7);
  SurveyController::Init();
  SurveyController::SurveySkipped();
  Fire(TriggerLocation::ROUND_END);
  EXPECT_FALSE(prompted);
  EXPECT_THAT(Stored().triggeredSurvey, IsEmpty());
  EXPECT_GT(Stored().lastDisplayedSurvey, Time::Now() - 1h);
}

TEST_F(SurveyControllerTest, AnUnreadableHistoryStartsAfresh) {
  // The damaged file has to be there before `Init` reads it. It is reported and replaced by an
  // empty history, and the survey is registered as for a new player.
  WriteFileAtomically(DataFolder() / "SurveyData", "not a record");
  ExpectError("is not base64 encoded");
  Start(Entry("fun", "ROUND_END", 100));
  SurveyController::Init();
  EXPECT_THAT(Stored().triggeredSurvey, IsEmpty());
  EXPECT_THAT(JV_ConditionController::conditions(), SizeIs(1));
}

// The first entry with an id wins, so "fun" fires at `ROUND_END` and not at `ROUND_START`.
TEST_F(SurveyControllerTest, ARepeatedIdIsLeftOutAndTheOthersStand) {
  ExpectError("The survey \"fun\" is configured more than once");
  Start(Entry("fun", "ROUND_END", 100) + "," + Entry("fun", "ROUND_START", 100) + "," +
        Entry("other", "ROUND_START", 100));
  SurveyController::Init();
  EXPECT_THAT(JV_ConditionController::conditions(), SizeIs(2));

  Fire(TriggerLocation::ROUND_START);
  ASSERT_TRUE(prompted);
  EXPECT_EQ(prompted->surveyId, "Default");  // "other" has no document
  Fire(TriggerLocation::ROUND_END);
  ASSERT_TRUE(prompted);
  EXPECT_EQ(prompted->surveyId, "fun");
  // The history keeps the configured id "other", although the default survey was shown in its
  // place; recording "Default" would let "other" come back.
  EXPECT_THAT(Stored().triggeredSurvey, ElementsAre("other", "fun"));
}

// One missing question is enough to give up the whole survey: "broken" has a readable first
// question and still ends as the default with none.
TEST_F(SurveyControllerTest, AnUnreadableSurveyIsTheDefaultOne) {
  Start("");
  ServeSurvey("broken", {"FavouritePart", "Missing"});
  ExpectError("survey_question_configs/Missing");
  const struct {
    const char* id;
    const char* expected;
    std::size_t questions;
  } cases[] = {
      {"fun", "fun", 3}, {"absent", "Default", 0}, {"broken", "Default", 0}, {"", "Default", 0}};
  ExpectError("Invalid Survey ID");
  for (const auto& c : cases) {
    const SurveyConfig config = Await(SurveyController::LoadConfigAsync(c.id));
    EXPECT_EQ(config.surveyId, c.expected) << c.id;
    EXPECT_THAT(config.questions, SizeIs(c.questions)) << c.id;
  }
}

// The report has one place per survey and player, so 9 overwrites 3 and is not added beside it.
TEST_F(SurveyControllerTest, ALaterReportOfThePlayerReplacesTheFirst) {
  Start("");
  Await(SurveyController::UploadReport("fun", R"({"NPS":3})"));
  EXPECT_EQ(StoredReport("fun"), ParseJson(R"({"NPS":3})"));
  Await(SurveyController::UploadReport("fun", R"({"NPS":9})"));
  EXPECT_EQ(StoredReport("fun"), ParseJson(R"({"NPS":9})"));
  Await(SurveyController::UploadReport("", R"({"NPS":1})"));
  // Counts the calls that are not reads. Two uploads give two writes, and the one with an empty id
  // must not reach Firestore.
  const auto writes = std::ranges::count_if(CallsTo("firestore"),
                                            [](const Json& call) { return call["call"] != "Get"; });
  EXPECT_EQ(writes, 2);  // nothing for ""
}

// 0 and 100 have to be certain in every draw. For 25 percent, 2000 draws give 500 on average with
// a standard deviation of about 19, so the margin of 80 is some four deviations wide.
TEST_F(SurveyControllerTest, TheRollDrawsAWholePercent) {
  int shown = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(SurveyController::CheckProbability(0));
    EXPECT_TRUE(SurveyController::CheckProbability(100));
    shown += SurveyController::CheckProbability(25);
  }
  EXPECT_NEAR(shown, 500, 80);
}

}  // namespace
}  // namespace Jorvane
