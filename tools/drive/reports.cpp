#include "drive/reports.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/states/state_manager.h"
#include "core/log/debug.h"
#include "drive/simulation/visible_ui.h"
#include "game/flow/game.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scenes.h"
#include "platform/formats/date_time_text.h"
#include "ui/windows/showable_manager.h"
#include "userdata/user_data.h"

namespace Jorvane::drive {
namespace {

Json Describe(const UiNode& node) {
  const long left = std::lround(node.bounds.x);
  const long top = std::lround(Screen::Height() - node.bounds.Max().y);
  const long right = std::lround(node.bounds.Max().x);
  const long bottom = std::lround(Screen::Height() - node.bounds.y);
  Json json = {{"path", node.object->Path()}, {"rect", {left, top, right - left, bottom - top}}};
  if (node.text) json["text"] = *node.text;
  if (node.sprite) json["sprite"] = *node.sprite;
  if (node.tap) {
    json["tap"] = {static_cast<int>(node.tap->x), static_cast<int>(Screen::Height() - node.tap->y)};
  }
  return json;
}

Json OpenWindows() {
  Json names = Json::array();
  if (!JV_ShowableManager::instanceNotNull()) return names;
  for (const auto* window : JV_ShowableManager::instance().activeWindowsFlatten()) {
    names.push_back(window->Object().Name());
  }
  return names;
}

Json Gems() {
  return UserData::IsLoaded() ? Json(UserData::wallet().mainCurrency().amount()) : Json();
}

// Who the player is, and what the statistics count, as the app holds them now.
Json Player() {
  if (!UserData::IsLoaded()) return Json();
  Json statistics = Json::object();
  for (const auto& statistic : UserData::userStats().stats) {
    if (statistic->value) statistics[statistic->statTypeStr()] = *statistic->value;
  }
  const std::optional<std::string>& id = UserData::preferences().PWKID;
  return {{"id", id ? Json(*id) : Json()}, {"statistics", statistics}};
}

Json GameSnapshot() {
  const auto& game = Spades::Game::Manager;
  return game && !game->jsonSavedState.empty() ? ParseJson(game->jsonSavedState) : Json();
}

Json Spread(const std::vector<float>& samples) {
  const auto percentile = [&](double share) {
    return std::round(Percentile(samples, share) * 1e4) / 1e4;
  };
  return {{"p50", percentile(0.5)}, {"p99", percentile(0.99)}, {"max", percentile(1)}};
}

double Megabytes(double bytes) {
  return std::round(100 * bytes / (1 << 20)) / 100;
}

double ResidentMegabytes() {
  long mappedPages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return Megabytes(static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)));
}

// What the allocator has handed out and not had back, unlike the resident memory free of the
// pages that it keeps for later.
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return Megabytes(static_cast<double>(heap.uordblks + heap.hblkhd));
}

}  // namespace

Json ReportUi(Simulation&) {
  Json nodes = Json::array();
  for (const UiNode& node : VisibleNodes()) nodes.push_back(Describe(node));
  return {{"nodes", nodes}};
}

Json ReportProblems(Simulation&) {
  return {{"problems", LayoutProblems()}};
}

Json ReportState(Simulation&) {
  const BaseState* appState = StateManager::instance().currentState();
  return {{"scene", Scenes::ActiveName()},
          {"appState", appState ? Json(appState->Name()) : Json()},
          {"gems", Gems()},
          {"player", Player()},
          {"windows", OpenWindows()},
          {"game", GameSnapshot()},
          {"now", ToIso8601(Time::UtcNow())}};
}

Json ReportLog(Simulation& app) {
  Json entries = Json::array();
  for (const auto& [type, message] : app.TakeLog()) {
    const LogType shown = type == LogType::Assert ? LogType::Error : type;
    entries.push_back({{"type", EnumName(shown)}, {"message", message}});
  }
  return {{"entries", entries}};
}

Json ReportDevice(Simulation& app) {
  Json audible = Json::array();
  for (const auto& [clip, volume, loop] : app.Mixer().Audible()) {
    audible.push_back({{"clip", clip->name}, {"volume", volume}, {"loop", loop}});
  }
  return {{"audible", audible},
          {"clipboard", app.Device().clipboard},
          {"openedUrls", app.Device().openedUrls}};
}

Json ReportProfile(Simulation& app) {
  const FrameProfile profile = app.TakeProfile();
  return {{"frames", profile.updateMs.size()},
          {"drawn", profile.drawMs.size()},
          {"update_ms", Spread(profile.updateMs)},
          {"draw_ms", Spread(profile.drawMs)},
          {"frame_ms", Spread(profile.frameMs)},
          {"draw_calls", profile.mostDrawCalls},
          {"objects", SceneObject::LiveCount()},
          {"rss_mb", ResidentMegabytes()},
          {"heap_mb", HeapMegabytes()},
          {"log_mb", Megabytes(static_cast<double>(Debug::LogMemoryBytes()))}};
}

}  // namespace Jorvane::drive
