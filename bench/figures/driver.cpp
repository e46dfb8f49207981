/*
 * Drives the app in a child process by lines of text: one command written, one line of JSON read
 * back. Apart from the closing quit, every command goes through Do, so a failed one throws from
 * whichever method sent it. Answers are matched to commands by order alone.
 */
#include "figures/driver.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Jorvane::figures {
namespace {

std::vector<std::string> Command(const std::vector<std::string>& flags) {
  std::vector<std::string> command{BuiltProgram("spades-drive")};
  command.insert(command.end(), flags.begin(), flags.end());
  return command;
}

}  // namespace

Driver::Driver(const std::vector<std::string>& flags) : driver_(Command(flags)) {}

Driver::~Driver() {
  // Written directly because Do throws when no good answer comes, and an exception leaving a
  // destructor ends the program.
  driver_.WriteLine("quit");
  driver_.Finish();
}

Json Driver::Do(std::string_view command) {
  driver_.WriteLine(command);
  const std::optional<std::string> line = driver_.ReadLine();
  if (!line) throw std::runtime_error(fmt::format("The driver ended at \"{}\"", command));
  Json answer = ParseJson(*line);
  if (!answer.value("ok", false)) {
    throw std::runtime_error(
        fmt::format("\"{}\" failed: {}", command, answer.value("error", std::string())));
  }
  return answer;
}

std::vector<std::string> Driver::TakeErrors() {
  std::vector<std::string> errors;
  const Json log = Do("log");
  for (const Json& entry : log.at("entries")) {
    if (entry.at("type") == "Error" || entry.at("type") == "Exception")
      errors.push_back(entry.at("message"));
  }
  return errors;
}

std::pair<int, int> Driver::TapPoint(std::string_view control) {
  const Json ui = Do("ui");
  for (const Json& node : ui.at("nodes")) {
    const std::string path = node.at("path");
    // The slash makes the whole last part of the path count: "Play" matches "Canvas/Play" but not
    // "Canvas/AutoPlay".
    if (node.contains("tap") && path.ends_with(fmt::format("/{}", control))) {
      return {node.at("tap").at(0), node.at("tap").at(1)};
    }
  }
  throw std::runtime_error(fmt::format("No finger can reach {}", control));
}

}  // namespace Jorvane::figures
