/*
 * Shows the top of a leaderboard in ten rows that are built once and then refilled. Starting the
 * sheet picks the board, and each activation starts a numbered load, whose answer is shown only if
 * no later activation or deactivation has changed the number. A failure is shown as a notice and
 * leaves the rows as they were.
 */
#include "screens/leaderboard/leaderboard_tab.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "engagement/analytics/analytics_manager.h"
#include "ui/dialogs/error_notice.h"
#include "ui/kit/kit.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// Both the number of rows built and the number of entries asked for.
constexpr int kRows = 10;
constexpr Color kRed = Color::Hex(0xFF0000);

void Fill(const LeaderboardRow& row, std::int64_t rank, const std::string& name,
          const std::string& value, Color color) {
  row.Rank->SetText(std::to_string(rank));
  // Labels read markup, so a name is escaped to show its characters as they are.
  row.Name->SetText(Label::Escape(name));
  row.Value->SetText(value);
  for (const Ref<Label>& label : {row.Rank, row.Name, row.Value}) label->SetColor(color);
}

LeaderboardRow AddRow(SceneObject& list) {
  using namespace kit;
  SceneObject& line = Row(list, "Entry", Space::Medium, Padding::Symmetric(Space::Medium, 0));
  Wishes(line).FixHeight(kTouchTarget);
  // White must read on it, as well as black and red.
  Background(line, {JV_Color::secondary, JV_ColorVariant::variant_40}, {.radius = Radius::Control});
  const LeaderboardRow row{
      .Rank = PlainText(line, "Rank", Type::Heading.Centered().OneLine(), kWhite),
      .Name = PlainText(line, "Name", Type::Body.Weighted(FontWeight::Medium).OneLine(), kWhite),
      .Value = PlainText(line, "Value", Type::Heading.Aligned(Anchor::Right), kWhite)};
  Wishes(row.Rank->Object()).FixWidth(Space::Wide);
  // The name takes the room left between the rank's fixed width and the value, which keeps the
  // columns in line from row to row.
  Grow(row.Name->Object(), Axis::Horizontal);
  return row;
}

}  // namespace

void LeaderboardTab::OnSheetStart() {
  // Takes the first board, so the settings must name at least one: `front()` of an empty list is
  // undefined. A board called "Wins" gets the title key "JV_Leaderboards_Title_Wins".
  leaderboardName = JV_GameSettings::Get().GetAllLeaderboards().front();
  titleKey = "JV_Leaderboards_Title_" + leaderboardName;
  Object().SetActive(false);
}

void LeaderboardTab::OnActivate() {
  JV_AnalyticsManager::instance().OnLeaderboardsScreenShown(leaderboardName);
  LoadLeaderboard(++currentLoad_);
}

Task<> LeaderboardTab::LoadLeaderboard(int load) {
  try {
    const auto board =
        co_await PlayfabUtils::GetLeaderboard(leaderboardName, /*silent=*/false, kRows);
    // The first visit starts load 1, and leaving the tab raises the counter to 2, so an answer to
    // load 1 that arrives after that is dropped.
    if (load == currentLoad_) UpdateLeaderboardItems(board.value());
  } catch (const PlayfabOperationNoInternetReachException& offline) {
    ShowErrorNotice("JV_Generic_Error_Message_No_Network");
    Debug::LogHandledException(offline);
  } catch (const std::exception& error) {
    ShowErrorNotice("JV_Generic_Error_Message");
    Debug::LogException(error, ExceptionSource::Unhandled);
  }
}

void LeaderboardTab::UpdateLeaderboardItems(const sdk::GetLeaderboardResult& result) {
  Debug::Log("Update Top10 LB UI");
  // Clearing first keeps old names out of the rows that a shorter board doesn't reach. With 7
  // entries, rows 8 to 10 show just their rank.
  ResetLeaderboardItems();
  for (std::size_t i = 0; i < std::min(result.Leaderboard.size(), Top10LB.size()); ++i) {
    const sdk::PlayerLeaderboardEntry& entry = result.Leaderboard[i];
    const bool isPlayer = entry.PlayFabId == UserData::playfabPlayerId();
    const std::string& shownName = entry.DisplayName.empty() ? entry.PlayFabId : entry.DisplayName;
    // `Position` counts from zero, so 0 is shown as rank 1. It is widened before the addition, so
    // that the sum can't overflow an `int`.
    Fill(Top10LB[i], std::int64_t{entry.Position} + 1,
         isPlayer ? UserData::preferences().displayNameV2 : shownName,
         std::to_string(entry.StatValue), isPlayer ? kRed : kBlack);
  }
}

void LeaderboardTab::ResetLeaderboardItems() {
  for (int rank = 1; const LeaderboardRow& row : Top10LB) Fill(row, rank++, "", "", kWhite);
}

SceneObject& LeaderboardTabTemplate(SceneObject& parent) {
  SceneObject& root = kit::Column(parent, "LeaderboardTab");
  auto& tab = root.Add<LeaderboardTab>();
  SceneObject& list = kit::ContentList(root, "Board", kit::Space::Small);
  for (int i = 0; i < kRows; ++i) tab.Top10LB.push_back(AddRow(list));
  // Needs the rows to be there already; it numbers them 1 to 10, so the tab has content before the
  // first answer.
  tab.ResetLeaderboardItems();
  return root;
}

}  // namespace Jorvane
