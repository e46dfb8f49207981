#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

// The showcase asks its survey at the end of the first round: a score, a single choice, a grade, a
// multiple choice and the feedback.
class Surveys : public Journey {
 protected:
  // Waits for a control, closing on the way the showcase's ads, its walk through the rules and
  // the daily bonus of a later day.
  std::string Reach(std::string_view controls) {
    static constexpr std::string_view kInTheWay[] = {"CloseAd", "LetsPlay", "btnCollect"};
    while (true) {
      const std::string reached = WaitFor(fmt::format("{}|CloseAd|LetsPlay|btnCollect", controls));
      if (std::ranges::count(kInTheWay, reached) == 0) return reached;
      // It may be on its way out already.
      Try("tap " + reached);
    }
  }

  // From the home screen or the table to the end of a round, bidding 3. A saved game goes on.
  void PlayARound() {
    for (std::string at; (at = Reach("Play|Continue|NextRound|SeeCards")) != "SeeCards";) {
      Tap(at == "Play" && CanTap("Continue") ? "Continue" : at);
    }
    Tap("SeeCards");
    Tap("Bid3");
    Tap("Bid");
    // The survey opens over the score sheet, and takes the table's place.
    Try("play round");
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

  // Another round, at a later launch, asks nothing.
  void ExpectNoSurveyAgain() {
    Relaunch(std::chrono::days(60));
    PlayARound();
    Reach("NextRound|NewGame");
    Wait(3);
    EXPECT_FALSE(SurveyShown());
  }
};

TEST_F(Surveys, ASubmittedSurveyReachesFirestoreAndIsNotOfferedAgain) {
  ServeShowcase();
  Launch();
  PlayARound();
  Tap(Reach("Score9"));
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
  EXPECT_EQ(report["feedback"], ParseJson(R"({"feedback": "Fewer bags, please", "email": null})"));
  EXPECT_EQ(report["version"], "1.0.0");

  ExpectNoSurveyAgain();
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(Surveys, ADismissedSurveySendsWhatWasAnsweredAndIsNotOfferedAgain) {
  ServeShowcase();
  Launch();
  PlayARound();
  Tap(Reach("Score3"));
  WaitFor("Bidding");
  Tap("Close");
  WaitUntil([&] { return !SurveyShown() && !Reports().empty(); });
  const Json report = Reports().back();
  EXPECT_EQ(report["NPS"], 3);
  EXPECT_EQ(report["feedback"], ParseJson(R"({"feedback": null, "email": null})"));
  EXPECT_EQ(report["answers"][0]["answerId"], Json::array());

  ExpectNoSurveyAgain();
  // The survey was read from Firestore for the first launch only.
  EXPECT_EQ(std::ranges::count_if(Calls("firestore", "Get"),
                                  [](const Json& call) {
                                    return call["args"]["path"] == "survey_configs/spades_showcase";
                                  }),
            1);
}

// English and German on every screen, and the other languages on the narrowest.
TEST_F(Surveys, EveryPageFitsEveryScreenInEveryLanguage) {
  ServeShowcase();
  const std::pair<int, const char*> runs[] = {{0, "en-US"}, {1, "en-US"}, {2, "en-US"},
                                              {0, "de-DE"}, {1, "de-DE"}, {2, "de-DE"},
                                              {0, "fr-FR"}, {0, "es-ES"}};
  for (int run = 0; const auto& [screen, locale] : runs) {
    auto flags = kScreens[screen];
    flags.insert(flags.end(),
                 {"--locale", locale, "--data", Scratch("data" + std::to_string(run++)).string()});
    Launch(flags);
    PlayARound();
    for (const char* answer : {"Score8", "Tricks", "Grade2", "Next"}) {
      Reach(answer);
      ExpectSoundLayout();
      Tap(answer);
    }
    WaitFor("Feedback");
    ExpectSoundLayout();
    Quit();
  }
}

}  // namespace
}  // namespace Jorvane
