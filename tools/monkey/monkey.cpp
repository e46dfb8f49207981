#include "monkey/monkey.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "drive/simulation/visible_ui.h"
#include "platform/engine/screen.h"

namespace Jorvane::monkey {
namespace {

enum class Move { TapControl, TapAnywhere, Drag, TurnWheel, Type, PressKey, Wait, GoAway, Network };

// Out of a hundred inputs. Taps and drags lead everywhere; the rest are what a phone goes through.
constexpr std::pair<Move, int> kMoves[] = {
    {Move::TapControl, 48}, {Move::TapAnywhere, 12}, {Move::Drag, 12},
    {Move::TurnWheel, 3},   {Move::Type, 2},         {Move::PressKey, 2},
    {Move::Wait, 15},       {Move::GoAway, 3},       {Move::Network, 3}};

constexpr std::pair<KeyInput, const char*> kKeys[] = {{KeyInput::Backspace, "backspace"},
                                                      {KeyInput::Delete, "delete"},
                                                      {KeyInput::Enter, "enter"},
                                                      {KeyInput::Left, "left"},
                                                      {KeyInput::Right, "right"},
                                                      {KeyInput::Home, "home"},
                                                      {KeyInput::End, "end"}};

// What a field may be sent: nothing odd is out of bounds.
constexpr const char* kTexts[] = {"a",
                                  "Mo",
                                  "1234567890",
                                  "ÄÖÜ ß é ñ",
                                  "名前",
                                  "🂡♠♥",
                                  "   ",
                                  "%s %n {0} \\ \" '",
                                  "A name much longer than any field wants"};

// The middle of the pixel that holds the point, where the driver puts a finger that it is told the
// pixel of. So every point that the monkey touches replays exactly from the script.
Vec2 OnPixel(Vec2 point) {
  return {std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f};
}

}  // namespace

void Monkey::Act() {
  int pick = static_cast<int>(random_() % 100);
  Move move = Move::Wait;
  for (const auto& [candidate, weight] : kMoves) {
    if ((pick -= weight) < 0) {
      move = candidate;
      break;
    }
  }
  switch (move) {
    case Move::TapControl:
      return TapControl();
    case Move::TapAnywhere:
      return TapAnywhere();
    case Move::Drag:
      return Drag();
    case Move::TurnWheel:
      return TurnWheel();
    case Move::Type:
      return Type();
    case Move::PressKey:
      return PressKey();
    case Move::Wait:
      return Wait();
    case Move::GoAway:
      return GoAway();
    case Move::Network:
      return ToggleNetwork();
  }
}

void Monkey::TapControl() {
  std::vector<std::pair<Vec2, std::string>> controls;
  double freshness = 0;
  for (const drive::UiNode& node : drive::VisibleNodes()) {
    if (!node.tap) continue;
    controls.emplace_back(OnPixel(*node.tap), node.object->Path());
    freshness += 1.0 / (1 + taps_[controls.back().second]);
  }
  if (controls.empty()) return TapAnywhere();

  double pick = Uniform(0, freshness);
  for (const auto& [point, path] : controls) {
    if ((pick -= 1.0 / (1 + taps_[path])) > 0 && &path != &controls.back().second) continue;
    ++taps_[path];
    Record(fmt::format("tap {}", Place(point)));
    return simulation_.Tap(point);
  }
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Record(fmt::format("tap {}", Place(point)));
  simulation_.Tap(point);
}

void Monkey::Drag() {
  // Half of them start on a control, as a card is played or a list scrolled.
  std::optional<Vec2> from;
  if (random_() % 2 == 0) {
    std::vector<Vec2> starts;
    for (const drive::UiNode& node : drive::VisibleNodes()) {
      if (node.tap) starts.push_back(OnPixel(*node.tap));
    }
    if (!starts.empty()) from = starts[random_() % starts.size()];
  }
  if (!from) from = AnyPoint();
  const Vec2 to = AnyPoint();
  const double seconds = std::round(Uniform(0.02, 0.5) * 100) / 100;
  Record(fmt::format("drag {} {} {}", Place(*from), Place(to), seconds));
  simulation_.Drag(*from, to, seconds);
}

void Monkey::TurnWheel() {
  const Vec2 point = AnyPoint();
  const int notches = static_cast<int>(random_() % 11) - 5;
  Record(fmt::format("wheel {} {}", Place(point), notches));
  simulation_.Send(WheelInput{point, {0, static_cast<float>(notches)}});
}

void Monkey::Type() {
  const char* text = kTexts[random_() % std::size(kTexts)];
  Record(fmt::format("type {}", text));
  simulation_.Type(text);
}

void Monkey::PressKey() {
  const auto& [key, name] = kKeys[random_() % std::size(kKeys)];
  Record(fmt::format("key {}", name));
  simulation_.Send(key);
}

void Monkey::Wait() {
  // Mostly a glance; now and then long enough for a timer, a download or an ad to come.
  const int kind = static_cast<int>(random_() % 50);
  const double seconds = kind < 40   ? Uniform(0.05, 0.5)
                         : kind < 49 ? Uniform(0.5, 3)
                                     : Uniform(3, 15);
  const double rounded = std::round(seconds * 100) / 100;
  Record(fmt::format("wait {}", rounded));
  simulation_.RunFor(rounded);
}

void Monkey::GoAway() {
  // As on a phone: another app for a moment, the phone in a pocket, or a night's sleep.
  const int kind = static_cast<int>(random_() % 4);
  const double seconds = kind < 2   ? Uniform(0.5, 10)
                         : kind < 3 ? Uniform(60, 1800)
                                    : Uniform(3600, 108000);
  const long away = std::lround(seconds);
  Record("pause");
  Record(fmt::format("skip {}", away));
  Record("resume");
  simulation_.Pause();
  simulation_.SkipTime(std::chrono::seconds(away));
  simulation_.Resume();
}

void Monkey::ToggleNetwork() {
  const bool online = !simulation_.Device().online;
  Record(online ? "network on" : "network off");
  simulation_.Device().online = online;
}

Vec2 Monkey::AnyPoint() {
  return OnPixel({static_cast<float>(random_() % Screen::Width()),
                  static_cast<float>(random_() % Screen::Height())});
}

double Monkey::Uniform(double low, double high) {
  return low + (high - low) * std::ldexp(static_cast<double>(random_() >> 11), -53);
}

void Monkey::Record(const std::string& line) {
  // Flushed, so that a crash loses none of it.
  if (script_) *script_ << line << std::endl;
}

std::string Monkey::Place(Vec2 point) {
  return fmt::format("{} {}", std::floor(point.x), std::floor(Screen::Height() - point.y));
}

}  // namespace Jorvane::monkey
