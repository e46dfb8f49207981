#include "monkey/finish_round.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/ranges.h>

#include "drive/simulation/table_player.h"
#include "drive/simulation/visible_ui.h"

namespace Jorvane::monkey {
namespace {

using drive::TablePrompt;

constexpr double kGlanceSeconds = 0.5;
// Two minutes of the app's time, in which the table must ask for something.
constexpr int kMostGlances = 240;

// The controls by which the table asks for something.
constexpr const char* kTableSigns[] = {"EndOfGameSheet/NewGame", "NextRound", "SeeCards", "BidHint",
                                       "Card"};
// The first of these within reach is tapped: each leaves what is open, changing nothing, or goes
// on to the table. A notice with an illustration has no close button, only its own answers.
constexpr const char* kWaysOut[] = {"CloseAd", "Close",       "btnClose", "CancelPurchase",
                                    "btnNo",   "btnCancel",   "btnLater", "btnDecline",
                                    "btnOK",   "GiveConsent", "Continue", "Play"};

bool AnyWithinReach(std::span<const char* const> controls) {
  return std::ranges::any_of(
      controls, [](const char* control) { return drive::FindTapPoint(control).has_value(); });
}

std::string WithinReach() {
  std::vector<std::string> paths;
  for (const drive::UiNode& node : drive::VisibleNodes()) {
    if (node.tap) paths.push_back(node.object->Path());
  }
  return paths.empty() ? "nothing" : fmt::to_string(fmt::join(paths, ", "));
}

void ReachTable(drive::Simulation& app) {
  for (int glance = 0; glance < kMostGlances; ++glance) {
    if (AnyWithinReach(kTableSigns)) return;
    for (const char* control : kWaysOut) {
      if (const auto point = drive::FindTapPoint(control)) {
        app.Tap(*point);
        break;
      }
    }
    app.RunFor(kGlanceSeconds);
  }
  throw std::runtime_error("The table cannot be reached. Within reach: " + WithinReach());
}

}  // namespace

void FinishARound(drive::Simulation& simulation) {
  simulation.Resume();
  ReachTable(simulation);
  drive::TablePlayer player(simulation);
  // A survey or an offer may come up at the end of a round.
  player.interruptions = {"CloseAd", "Close"};
  const TablePrompt prompt = player.WaitForPrompt();
  if (prompt == TablePrompt::RoundOver || prompt == TablePrompt::GameOver) player.Answer(prompt);
  player.FinishRound();
}

}  // namespace Jorvane::monkey
