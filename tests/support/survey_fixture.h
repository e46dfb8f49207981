/*
 * Plays the survey back end by writing JSON documents for Firestore and remote config, and records
 * the survey that the app asks to prompt for. The constructor serves the questions and the survey
 * and subscribes to the prompt request. Serving a config and starting the services are left to the
 * test, which can thus settle the config before the controllers are initialised. StoredReport then
 * reads back what the player has submitted.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "content/localization/localization_controller.h"
#include "engagement/firebase/auth_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "engagement/surveys/survey_controller.h"
#include "platform/sdk/firestore.h"
#include "support/backend_fixture.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/preferences/user_preferences.h"
#include "userdata/user_data.h"

namespace Jorvane {

// A signed-in player with Firestore, and a back end that serves a survey "fun": a single choice, a
// grade and a multiple choice, with the texts of the showcase's survey.
class SurveyTest : public BackendTest {
 protected:
  explicit SurveyTest(drive::Settings settings = {}) : BackendTest(std::move(settings)) {
    // The types are 0 for the single choice, 2 for the grade and 1 for the multiple choice; the
    // grade has no answers to list.
    ServeQuestion("FavouritePart", 0, R"(["Bidding", "Tricks", "Nil"])");
    ServeQuestion("ComputerPlayers", 2, "[]");
    ServeQuestion("Wishes", 1, R"(["Themes", "Hints", "Statistics"])");
    ServeSurvey("fun", {"FavouritePart", "ComputerPlayers", "Wishes"});
    // A request without a config is kept as a default SurveyConfig, so `prompted` still tells it
    // from no request at all.
    DialogCanvasController::RaiseSurveyPromptRequest.Subscribe(
        [this](const SurveyConfig* config) { prompted = config ? *config : SurveyConfig(); });
  }

  // `answers` goes in as it is and must be a JSON array. Doubled braces are fmt's way to write
  // one: ("ComputerPlayers", 2, "[]") gives {"questionId": "ComputerPlayers", "type": 2,
  // "answerIds": []}.
  void ServeQuestion(std::string_view id, int type, std::string_view answers) {
    Serve(fmt::format("firestore/survey_question_configs/{}.json", id),
          fmt::format(R"({{"questionId": "{}", "type": {}, "answerIds": {}}})", id, type, answers));
  }
  // `questions` are ids of question documents.
  void ServeSurvey(std::string_view id, std::initializer_list<std::string_view> questions) {
    Json paths = Json::array();
    for (std::string_view question : questions) {
      // The same place that ServeQuestion writes to, without the "firestore/" folder and the
      // ".json" ending.
      paths.push_back(fmt::format("survey_question_configs/{}", question));
    }
    Serve(fmt::format("firestore/survey_configs/{}.json", id),
          Json{{"surveyId", id}, {"questions", paths}}.dump());
  }
  // The remote-config value; an entry is `Entry(…)`.
  void ServeConfig(std::string_view entries, int displayDelay = 7, int submissionDelay = 30) {
    // `entries` lands unquoted between the brackets: join several with commas, or pass "" for an
    // empty list.
    Serve("remote_config.json",
          fmt::format(R"({{"RCJV_SURVEYS_CONFIG": {{"Configs": [{}], "SurveyDisplayDelay": {},
                           "SurveySubmissionDelay": {}}}}})",
                      entries, displayDelay, submissionDelay));
  }
  // The id comes first here but the location first in the text, so the arguments below are in
  // another order.
  static std::string Entry(std::string_view id, std::string_view location, int probability) {
    return fmt::format(
        R"({{"Condition": {{"TriggerLocation": "{}", "ConditionType": "NONE"}},
             "SurveyId": "{}", "Probability": {}}})",
        location, id, probability);
  }

  // Each task has ended before the next service starts, so the Firestore controller is initialised
  // only after the auth controller is done. Await throws if one of them fails or does not end.
  void StartServices() {
    UserData::InitUserData();
    Await(JV_LocalizationController::instance().InitializeService());
    Await(JV_RemoteConfigController::instance().InitializeService());
    Await(JV_FirebaseAuthController::instance().InitializeService());
    Await(JV_FirestoreController::instance().InitializeService());
  }

  // The player's report of a survey, as stored.
  std::optional<Json> StoredReport(const std::string& surveyId) {
    // One document per survey, such as "survey_reports/fun", holds a field for each player, named
    // by the player's id.
    const auto document =
        Await(sdk::DocumentReference("survey_reports/" + surveyId).GetSnapshotAsync());
    const std::string player = UserData::preferences().PWKID.value_or("");
    if (!document.Exists() || !document.Fields().contains(player)) return std::nullopt;
    // The field is a string that itself contains JSON, hence the second parse.
    return ParseJson(document.Fields().at(player).get<std::string>());
  }

  // Empty until the app asks for a prompt; a later request replaces the earlier one.
  std::optional<SurveyConfig> prompted;
};

}  // namespace Jorvane
