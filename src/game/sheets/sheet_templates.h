#pragma once

#include "platform/engine/scene_object.h"

// The score bar and the windows of the table scene. Each root carries the component named.

namespace Spades {

inline constexpr float kScoreBarHeight = 48;

// `UIScoreBar` (score_bar.h) and the `Button` "ScoreSheet". The caller places it and binds it.
Jorvane::SceneObject& ScoreBarTemplate(Jorvane::SceneObject& parent);

// The windows start hidden, fill their parent and can be shown again and again.

// `UIAnalyticScorePopUp` (score_sheet.h).
Jorvane::SceneObject& GameScoreSheetTemplate(Jorvane::SceneObject& parent);
// `UIEndRoundScorePopUp` (end_round_sheet.h).
Jorvane::SceneObject& EndRoundSheetTemplate(Jorvane::SceneObject& parent);
// `UIEndOfGameScorePopUp` (end_round_sheet.h).
Jorvane::SceneObject& EndOfGameSheetTemplate(Jorvane::SceneObject& parent);
// `UIRestartPopUp` (restart_sheet.h).
Jorvane::SceneObject& RestartSheetTemplate(Jorvane::SceneObject& parent);
// `HistoryPopUP` (trick_history.h).
Jorvane::SceneObject& TrickHistoryTemplate(Jorvane::SceneObject& parent);

}  // namespace Spades
