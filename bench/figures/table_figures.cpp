// The table in the driver, which draws with the same renderer as the bare loop that it is held
// against, and plays many games undrawn for what they leave behind.

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "figures/driver.h"
#include "figures/measurements.h"
#include "figures/statistics.h"
#include "support/temp_folder.h"

namespace Jorvane::figures {
namespace {

// The time that a change of scene is given, which covers its loading and its first frames.
constexpr std::string_view kSceneChange = "wait 2";

void ReportErrors(Driver& app) {
  for (const std::string& error : app.TakeErrors())
    fmt::print(stderr, "The app logged: {}\n", error);
}

// A bare SDL loop that draws a background and 40 cards, each frame's median in milliseconds.
double BareTableFrame() {
  ChildProcess bare({BuiltProgram("bare-table")});
  const std::optional<std::string> line = bare.ReadLine();
  if (bare.Finish() != 0 || !line) throw std::runtime_error("The bare table failed");
  return ParseJson(*line).at("frame_ms").at("p50");
}

double LongestUpdate(const Json& profile) {
  return profile.at("update_ms").at("max");
}

std::vector<std::string> OnPhone(const TempFolder& data) {
  return {"--data", data.Path(), "--screen", "1080x2340@440"};
}

}  // namespace

std::vector<Figure> MeasureTable(const Options& options) {
  const TempFolder data;
  Driver app(OnPhone(data));
  app.Do("until Play");
  app.Do("profile");
  app.Do("draw on");

  app.Do("tap Play");
  app.Do(kSceneChange);
  double sceneChange = LongestUpdate(app.Do("profile"));

  // A round's longest update is its worst frame, which a busy machine makes worse at random: the
  // median of the rounds' counts.
  std::vector<double> frames;
  std::vector<double> bareFrames;
  std::vector<double> inPlay;
  for (int round = 1; round <= options.rounds; ++round) {
    fmt::print(stderr, "Playing round {} of {}, drawn\n", round, options.rounds);
    const std::string prompt = app.Do("play round").at("prompt");
    const Json profile = app.Do("profile");
    frames.push_back(profile.at("frame_ms").at("p50"));
    inPlay.push_back(LongestUpdate(profile));
    ReportErrors(app);
    bareFrames.push_back(BareTableFrame());
    app.Do(prompt == "GameOver" ? "tap NewGame" : "tap NextRound");
  }
  app.Do("tap Menu");
  app.Do("wait 1");
  app.Do("tap Home");
  app.Do(kSceneChange);
  sceneChange = std::max(sceneChange, LongestUpdate(app.Do("profile")));
  ReportErrors(app);

  const double bare = Median(bareFrames);
  return {
      {.name = "Table frame at 1080x2340",
       .unit = "ms",
       .ours = Median(frames),
       .reference = bare,
       .limit = 2 * bare,
       .rule = "2x reference"},
      {.name = "Longest update in play", .unit = "ms", .ours = Median(inPlay), .limit = 8},
      {.name = "Longest update at a scene change", .unit = "ms", .ours = sceneChange, .limit = 33}};
}

std::vector<Figure> MeasureManyGames(const Options& options) {
  const TempFolder data;
  Driver app(OnPhone(data));
  app.Do("until Play");
  app.Do("tap Play");
  // Each taken at the sheet that ends a game.
  Json first;
  Json last;
  for (int games = 0; games < options.games;) {
    const std::string prompt = app.Do("play round").at("prompt");
    // The driver keeps the frames and the log until asked.
    Json profile = app.Do("profile");
    ReportErrors(app);
    if (prompt != "GameOver") {
      app.Do("tap NextRound");
      continue;
    }
    fmt::print(stderr, "Played game {} of {}\n", ++games, options.games);
    if (games == 1) first = profile;
    if (games == options.games) last = std::move(profile);
    app.Do("tap NewGame");
  }

  const auto growth = [&](const char* field) {
    return last.at(field).get<double>() - first.at(field).get<double>();
  };
  const double logGrowth = growth("log_mb");
  const std::string after = fmt::format("after {} games", options.games);
  return {{.name = "Live objects " + after,
           .ours = last.at("objects"),
           .reference = first.at("objects").get<double>(),
           .limit = first.at("objects"),
           .rule = "as after 1"},
          {.name = "Heap growth " + after + ", less the log's",
           .unit = "MB",
           .ours = growth("heap_mb") - logGrowth,
           .reference = logGrowth,
           .limit = 1,
           .rule = "allocator slack"},
          {.name = "Resident growth " + after + ", less the log's",
           .unit = "MB",
           .ours = growth("rss_mb") - logGrowth,
           .reference = logGrowth,
           .limit = 1,
           .rule = "allocator slack"}};
}

}  // namespace Jorvane::figures
