#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

// The showcase asks its survey once the home screen first shows: a score, a single choice, a grade,
// a multiple choice and the feedback.
class Surveys : public Journey {
 protected:
  static inline const std::string kShowcase = SPADES_SOURCE_DIR "/examples/showcase";

  void LaunchShowcase(std::vector<std::string> flags = {}) {
    flags.insert(flags.end(), {"--backend", kShowcase});
    Launch(std::move(flags));
    // The showcase opens with an interstitial.
    Tap("CloseAd");
  }

  bool SurveyShown() {
    const Json windows = State()["windows"];
    return std::ranges::count(windows, "SurveySheet") > 0;
  }

  // The player's reports, as written to Firestore.
  std::vector<Json> Reports() const {
    std::vector<Json> reports;
    for (const Json& call : Calls("firestore")) {
      if (call["call"] == "Get" || call["args"]["path"] != "survey_reports/spades_showcase")
        continue;
      for (const auto& [player, report] : call["args"]["fields"].items()) {
        reports.push_back(ParseJson(report.get<std::string>()));
      }
    }
    return reports;
  }
};

TEST_F(Surveys, ASubmittedSurveyReachesFirestoreAndIsNotOfferedAgain) {
  LaunchShowcase();
  Tap("Score9");
  Tap("Partner");
  Tap("Grade4");
  Tap("Themes");
  Tap("Hints");
  Tap("Next");
  Tap("Feedback");
  Do("type Fewer bags, please");
  Tap("Next");
  WaitUntil([&] { return !SurveyShown(); });

  WaitUntil([&] { return !Reports().empty(); });
  const Json report = Reports().back();
  EXPECT_EQ(report["NPS"], 9);
  EXPECT_EQ(report["answers"], ParseJson(R"([
      {"questionId": "FavouritePart", "answerId": ["Partner"]},
      {"questionId": "Wishes", "answerId": ["Themes", "Hints"]},
      {"questionId": "ComputerPlayers", "answerId": ["4"]}])"));
  EXPECT_EQ(report["feedback"]["feedback"], "Fewer bags, please");
  EXPECT_EQ(report["version"], "1.0.0");

  for (int launch = 0; launch < 2; ++launch) {
    Relaunch(std::chrono::days(60));
    Tap("CloseAd");
    WaitFor("Play");
    Wait(3);
    EXPECT_FALSE(SurveyShown());
  }
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(Surveys, ADismissedSurveySendsWhatWasAnsweredAndIsNotOfferedAgain) {
  LaunchShowcase();
  Tap("Score3");
  WaitFor("Bidding");
  Tap("Close");
  WaitUntil([&] { return !SurveyShown() && !Reports().empty(); });
  const Json report = Reports().back();
  EXPECT_EQ(report["NPS"], 3);
  EXPECT_TRUE(report["feedback"].is_null());
  EXPECT_EQ(report["answers"][0]["answerId"], Json::array());

  Relaunch(std::chrono::days(60));
  Tap("CloseAd");
  WaitFor("Play");
  Wait(3);
  EXPECT_FALSE(SurveyShown());
  // The survey was read from Firestore for the first launch only.
  EXPECT_EQ(std::ranges::count_if(Calls("firestore", "Get"),
                                  [](const Json& call) {
                                    return call["args"]["path"] == "survey_configs/spades_showcase";
                                  }),
            1);
}

TEST_F(Surveys, EveryPageFitsEveryScreenInEnglishAndGerman) {
  int run = 0;
  for (const char* locale : {"en-US", "de-DE"}) {
    for (std::vector<std::string> flags : kScreens) {
      flags.insert(flags.end(), {"--locale", locale, "--data",
                                 Scratch("data" + std::to_string(run++)).string()});
      LaunchShowcase(flags);
      for (const char* answer : {"Score8", "Tricks", "Grade2", "Next"}) {
        WaitFor(answer);
        ExpectSoundLayout();
        Tap(answer);
      }
      WaitFor("Feedback");
      ExpectSoundLayout();
      Quit();
    }
  }
}

}  // namespace
}  // namespace Jorvane
