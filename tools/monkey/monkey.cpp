#include "monkey/monkey.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "drive/simulation/visible_ui.h"
#include "platform/engine/screen.h"

namespace Jorvane::monkey {
namespace {

enum class Move { TapControl, TapAnywhere, Drag, TurnWheel, Type, PressKey, Wait, GoAway, Network };

// Taps and drags lead everywhere; the rest are what a phone goes through.
constexpr struct {
  Move move;
  int weight;
} kMoves[] = {{Move::TapControl, 48}, {Move::TapAnywhere, 12}, {Move::Drag, 12},
              {Move::TurnWheel, 3},   {Move::Type, 2},         {Move::PressKey, 2},
              {Move::Wait, 15},       {Move::GoAway, 3},       {Move::Network, 3}};

struct Span {
  double shortest, longest;
  int weight;
};
// Mostly a glance; now and then long enough for a timer, a download or an ad to come.
constexpr Span kWaits[] = {{0.05, 0.5, 40}, {0.5, 3, 9}, {3, 15, 1}};
// Another app for a moment, the phone in a pocket, or a night's sleep.
constexpr Span kAbsences[] = {{0.5, 10, 2}, {60, 1800, 1}, {3600, 108000, 1}};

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
  const Move move = Pick(kMoves).move;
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
  struct Control {
    Vec2 point;
    std::string path;
    double freshness;
  };
  std::vector<Control> controls;
  double freshness = 0;
  for (const auto& [object, point] : drive::ControlsReachableAtTheirCentre()) {
    std::string path = object->Path();
    const double fresh = 1.0 / (1 + taps_[path]);
    controls.push_back({OnPixel(point), std::move(path), fresh});
    freshness += fresh;
  }
  if (controls.empty()) return TapAnywhere();

  double pick = Uniform(0, freshness);
  const Control* chosen = &controls.back();
  for (const Control& control : controls) {
    pick -= control.freshness;
    if (pick < 0) {
      chosen = &control;
      break;
    }
  }
  ++taps_[chosen->path];
  Record(fmt::format("tap {}", Place(chosen->point)));
  simulation_.Tap(chosen->point);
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
    for (const auto& [object, point] : drive::ControlsReachableAtTheirCentre()) {
      starts.push_back(OnPixel(point));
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
  const Span& span = Pick(kWaits);
  const double seconds = std::round(Uniform(span.shortest, span.longest) * 100) / 100;
  Record(fmt::format("wait {}", seconds));
  simulation_.RunFor(seconds);
}

void Monkey::GoAway() {
  const Span& span = Pick(kAbsences);
  const long away = std::lround(Uniform(span.shortest, span.longest));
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
  const auto width = static_cast<std::uint64_t>(Screen::Width());
  const auto height = static_cast<std::uint64_t>(Screen::Height());
  return OnPixel({static_cast<float>(random_() % width), static_cast<float>(random_() % height)});
}

double Monkey::Uniform(double low, double high) {
  return low + (high - low) * std::ldexp(static_cast<double>(random_() >> 11), -53);
}

void Monkey::Record(const std::string& line) {
  // Flushed, so that a crash loses none of it.
  if (script_) *script_ << line << '\n' << std::flush;
}

std::string Monkey::Place(Vec2 point) {
  return fmt::format("{} {}", std::floor(point.x),
                     std::floor(static_cast<float>(Screen::Height()) - point.y));
}

}  // namespace Jorvane::monkey
