#include "drive/commands.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/log/debug.h"
#include "drive/arguments.h"
#include "drive/reports.h"
#include "drive/simulation/table_player.h"
#include "drive/simulation/visible_ui.h"
#include "platform/formats/strings.h"

namespace Jorvane::drive {
namespace {

// A command reads all its arguments, and only then is the action that it returns run.
using Action = std::function<void(Simulation&, Json& answer)>;

struct Command {
  std::string_view name;
  std::string_view usage;
  Action (*read)(Arguments&);
};

// "X Y", or the name of a control.
std::function<Vec2()> ReadPlace(Arguments& arguments) {
  if (arguments.NextIsNumber()) return [point = arguments.Point()] { return point; };
  return [control = arguments.Word()] { return TapPointOf(control); };
}

Action ReadWait(Arguments& arguments) {
  return [seconds = arguments.Seconds()](Simulation& app, Json&) { app.RunFor(seconds); };
}

Action ReadSkip(Arguments& arguments) {
  const std::chrono::duration<double> span(arguments.Seconds());
  return [span](Simulation& app, Json&) { app.SkipTime(std::chrono::round<TimeSpan>(span)); };
}

Action ReadUntil(Arguments& arguments) {
  const auto controls = Split(arguments.Word(), '|');
  const double seconds = arguments.AtEnd() ? 60 : arguments.Seconds();
  return [=](Simulation& app, Json& answer) {
    answer["control"] = app.RunUntilReachable(controls, seconds);
  };
}

Action ReadTap(Arguments& arguments) {
  return [place = ReadPlace(arguments)](Simulation& app, Json&) { app.Tap(place()); };
}

Action ReadDrag(Arguments& arguments) {
  const auto from = ReadPlace(arguments);
  const Vec2 to = arguments.Point();
  const double seconds = arguments.Seconds();
  return [=](Simulation& app, Json&) { app.Drag(from(), to, seconds); };
}

Action ReadWheel(Arguments& arguments) {
  const auto place = ReadPlace(arguments);
  const auto notches = static_cast<float>(arguments.Number());
  return [=](Simulation& app, Json&) { app.Send(WheelInput{place(), {0, notches}}); };
}

Action ReadType(Arguments& arguments) {
  return [text = arguments.Rest()](Simulation& app, Json&) { app.Type(text); };
}

Action ReadKey(Arguments& arguments) {
  using enum KeyInput;
  static const std::map<std::string, KeyInput> keys = {
      {"backspace", Backspace}, {"delete", Delete}, {"enter", Enter}, {"left", Left},
      {"right", Right},         {"home", Home},     {"end", End}};
  const auto key = keys.find(arguments.Word());
  if (key == keys.end()) throw std::invalid_argument("There is no such key");
  return [key](Simulation& app, Json&) { app.Send(key->second); };
}

Action ReadPlay(Arguments& arguments) {
  const std::string amount = arguments.Word();
  const std::optional<int> cards = ParseInt(amount);
  if (!cards && amount != "round") throw std::invalid_argument("There is no such amount");
  return [cards](Simulation& app, Json& answer) {
    TablePlayer player(app);
    answer["prompt"] = EnumName(cards ? player.PlayCards(*cards) : player.FinishRound());
  };
}

// Lines for the app's own log, to see the debug console keep up.
Action ReadSay(Arguments& arguments) {
  const std::optional<int> count = ParseInt(arguments.Word());
  if (!count || *count < 1) throw std::invalid_argument("The count must be a positive number");
  const std::string text(Trim(arguments.Rest()));
  return [count = *count, text](Simulation&, Json&) {
    for (int i = 0; i < count; ++i) Debug::Log(text);
  };
}

Action ReadShot(Arguments& arguments) {
  const std::string file(Trim(arguments.Rest()));
  return [file](Simulation& app, Json&) { app.Screenshot(file); };
}

Action ReadNetwork(Arguments& arguments) {
  return [on = arguments.Switch()](Simulation& app, Json&) { app.Device().online = on; };
}

Action ReadDraw(Arguments& arguments) {
  return [on = arguments.Switch()](Simulation& app, Json&) { app.SetDrawing(on); };
}

Action ReadQuit(Arguments&) {
  return [](Simulation& app, Json& answer) {
    app.Quit();
    answer.update(ReportLog(app));
  };
}

template <void (Simulation::*Method)()>
Action Call(Arguments&) {
  return [](Simulation& app, Json&) { (app.*Method)(); };
}

template <Json (*Report)(Simulation&)>
Action Ask(Arguments&) {
  return [](Simulation& app, Json& answer) { answer.update(Report(app)); };
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", ReadWait},
    {"until", "NAME[|NAME...] [SECONDS]", ReadUntil},
    {"skip", "SECONDS", ReadSkip},
    {"tap", "(X Y | NAME)", ReadTap},
    {"drag", "(X Y | NAME) X Y SECONDS", ReadDrag},
    {"wheel", "(X Y | NAME) NOTCHES", ReadWheel},
    {"type", "TEXT", ReadType},
    {"key", "(backspace | delete | enter | left | right | home | end)", ReadKey},
    {"play", "(CARDS | round)", ReadPlay},
    {"say", "COUNT TEXT", ReadSay},
    {"ui", "", Ask<ReportUi>},
    {"check", "", Ask<ReportProblems>},
    {"shot", "FILE", ReadShot},
    {"state", "", Ask<ReportState>},
    {"log", "", Ask<ReportLog>},
    {"device", "", Ask<ReportDevice>},
    {"pause", "", Call<&Simulation::Pause>},
    {"resume", "", Call<&Simulation::Resume>},
    {"network", "(on | off)", ReadNetwork},
    {"draw", "(on | off)", ReadDraw},
    {"profile", "", Ask<ReportProfile>},
    {"quit", "", ReadQuit},
};

const Command& FindCommand(std::string_view name) {
  std::vector<std::string_view> names;
  for (const Command& command : kCommands) {
    if (command.name == name) return command;
    names.push_back(command.name);
  }
  throw std::invalid_argument(
      fmt::format("Unknown command \"{}\". The commands are: {}", name, fmt::join(names, ", ")));
}

Action Read(const Command& command, Arguments arguments) try {
  Action action = command.read(arguments);
  arguments.End();
  return action;
} catch (const std::invalid_argument& error) {
  const std::string usage = fmt::format("{} {}", command.name, command.usage);
  throw std::invalid_argument(fmt::format("{}. Usage: {}", error.what(), Trim(usage)));
}

}  // namespace

std::string Commands::Answer(std::string_view line) try {
  Arguments arguments(Trim(line, "\r"));
  const Command& command = FindCommand(arguments.AtEnd() ? "" : arguments.Word());
  Json answer = {{"ok", true}};
  Read(command, arguments)(simulation_, answer);
  hasQuit_ = command.read == ReadQuit;
  return JsonText(answer);
} catch (const std::exception& error) {
  return JsonText({{"ok", false}, {"error", error.what()}});
}

}  // namespace Jorvane::drive
