#include "drive/arguments.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/engine/screen.h"
#include "platform/formats/strings.h"

namespace Jorvane::drive {
namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

bool Arguments::AtEnd() const {
  return rest_.find_first_not_of(kBlanks) == std::string_view::npos;
}

bool Arguments::NextIsNumber() const {
  return !AtEnd() && ParseDouble(Arguments(*this).Word());
}

std::string Arguments::Word() {
  if (AtEnd()) throw std::invalid_argument("An argument is missing");
  rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_.remove_prefix(word.size());
  return std::string(word);
}

double Arguments::Number() {
  constexpr double kLargest = 1e9;
  const std::string word = Word();
  const auto number = ParseDouble(word);
  if (!number) throw std::invalid_argument(word + " is not a number");
  if (std::abs(*number) > kLargest) throw std::invalid_argument(word + " is too large");
  return *number;
}

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw std::invalid_argument("Time does not run backwards");
  return seconds;
}

Vec2 Arguments::Point() {
  const double x = std::floor(Number());
  const double y = std::floor(Number());
  return {static_cast<float>(x + 0.5), static_cast<float>(Screen::Height() - y - 0.5)};
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw std::invalid_argument(word + " is neither on nor off");
  return word == "on";
}

std::string Arguments::Rest() {
  if (rest_.size() < 2) throw std::invalid_argument("An argument is missing");
  return std::string(std::exchange(rest_, {}).substr(1));
}

void Arguments::End() const {
  if (!AtEnd()) throw std::invalid_argument("There are too many arguments");
}

}  // namespace Jorvane::drive
