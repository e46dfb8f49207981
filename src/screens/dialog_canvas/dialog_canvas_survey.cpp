/*
 * Opens a new survey sheet for the configuration that comes with the request, and reports it to
 * analytics.
 */
#include "engagement/analytics/analytics_manager.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/surveys/survey.h"

namespace Jorvane {

void DialogCanvas::ServeSurvey() {
  Serve(RaiseSurveyPromptRequest, [this](const SurveyConfig* surveyConfig) {
    Instantiate<JV_Survey>(SurveyTemplate, *bottomSheetsParent).Prompt(surveyConfig);
    JV_AnalyticsManager::instance().OnSurveyShown();
  });
}

}  // namespace Jorvane
