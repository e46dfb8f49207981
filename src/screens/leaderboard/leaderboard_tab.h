#pragma once

#include <string>
#include <vector>

#include "platform/sdk/playfab_records.h"
#include "platform/widgets/label.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

struct LeaderboardRow {
  Ref<Label> Rank;
  Ref<Label> Name;
  Ref<Label> Value;
};

// The page with the best ten of the game's leaderboard, loaded afresh each time it is chosen.
class LeaderboardTab : public OverlayTab {
 public:
  void OnSheetStart() override;
  void OnActivate() override;
  void OnDeactivate() override { ++currentLoad_; }

  // Entries beyond the last row are left out.
  void UpdateLeaderboardItems(const sdk::GetLeaderboardResult& result);
  void ResetLeaderboardItems();

  std::vector<LeaderboardRow> Top10LB;
  std::string leaderboardName;

 private:
  Task<> LoadLeaderboard(int load);

  // The answer to any other load has come too late, unless it is a failure.
  int currentLoad_ = 0;
};

SceneObject& LeaderboardTabTemplate(SceneObject& parent);

}  // namespace Jorvane
