/*
 * Plays the card table in a running simulation by finding controls on the screen and tapping or
 * dragging them. The work is a loop: WaitForPrompt looks until one prompt holds still, Answer
 * touches what it wants, and PlayUntil, PlayCards and FinishRound repeat the pair with different
 * stopping rules. The prompt is not remembered between calls; each reads the screen anew.
 */
#include "drive/simulation/table_player.h"

#include <optional>
#include <stdexcept>

#include <fmt/ranges.h>

#include "drive/simulation/visible_ui.h"
#include "platform/engine/screen.h"

namespace Jorvane::drive {
namespace {

using Prompt = TablePlayer::Prompt;

constexpr double kGlanceSeconds = 0.25;
constexpr double kSettleSeconds = 0.5;
constexpr double kPatienceSeconds = 120;

// The control by which each prompt is known. The first that a finger can reach decides.
constexpr std::pair<const char*, Prompt> kSigns[] = {{"EndOfGameSheet/NewGame", Prompt::GameOver},
                                                     {"NextRound", Prompt::RoundOver},
                                                     {"SeeCards", Prompt::BlindNil},
                                                     {"BidHint", Prompt::Bid},
                                                     {"Card", Prompt::Card}};

std::optional<Prompt> CurrentPrompt() {
  for (const auto& [control, prompt] : kSigns) {
    // Order matters: with both BidHint and Card within reach, the prompt is Bid.
    if (FindTapPoint(control)) return prompt;
  }
  return std::nullopt;
}

std::vector<UiNode> ControlsWithinReach() {
  std::vector<UiNode> nodes = VisibleNodes();
  std::erase_if(nodes, [](const UiNode& node) { return !node.tap; });
  return nodes;
}

std::vector<UiNode> CardsWithinReach() {
  std::vector<UiNode> nodes = ControlsWithinReach();
  std::erase_if(nodes, [](const UiNode& node) { return node.object->Name() != "Card"; });
  return nodes;
}

}  // namespace

Prompt TablePlayer::WaitForPrompt() {
  // At a quarter second a glance this makes at most 480 passes. The settling time below is not
  // counted, so a prompt that keeps changing can stretch the wait past 120 seconds.
  for (double waited = 0; waited < kPatienceSeconds; waited += kGlanceSeconds) {
    if (const std::optional<Prompt> prompt = CurrentPrompt()) {
      simulation_.RunFor(kSettleSeconds);
      // A prompt counts if it is still the same half a second later. Otherwise the pass goes on to
      // the interruptions and looks again.
      if (CurrentPrompt() == prompt) return *prompt;
    }
    for (const std::string& control : interruptions) {
      if (const auto point = FindTapPoint(control)) simulation_.Tap(*point);
    }
    simulation_.RunFor(kGlanceSeconds);
  }

  std::vector<std::string> paths;
  for (const UiNode& node : ControlsWithinReach()) paths.push_back(node.object->Path());
  throw std::runtime_error(
      fmt::format("The table asks for nothing. Within reach: {}", fmt::join(paths, ", ")));
}

void TablePlayer::Answer(Prompt prompt) {
  switch (prompt) {
    case Prompt::BlindNil:
      simulation_.Tap("SeeCards");
      break;
    case Prompt::Bid:
      // The slider has a number chosen already.
      if (const auto key = FindTapPoint(fmt::format("Bid{}", bid))) simulation_.Tap(*key);
      simulation_.Tap("Bid");
      break;
    case Prompt::Card:
      PlayCard();
      break;
    case Prompt::RoundOver:
      simulation_.Tap("NextRound");
      break;
    case Prompt::GameOver:
      simulation_.Tap("NewGame");
      break;
  }
  // What was answered takes a moment to go.
  simulation_.RunFor(kSettleSeconds);
}

void TablePlayer::PlayCard() {
  const std::vector<UiNode> cards = CardsWithinReach();
  if (cards.empty()) throw std::runtime_error("No card can be played");
  const Vec2 card = *cards[random_() % cards.size()].tap;
  const Vec2 middle = Screen::Size() / 2;
  if (random_() % 2 == 0) return simulation_.Drag(card, middle);

  simulation_.Tap(card);
  // In double-tap mode that has only raised it.
  if (FindTapPoint("Card")) simulation_.Tap(middle);
}

void TablePlayer::PlayUntil(Prompt wanted) {
  for (Prompt prompt{}; (prompt = WaitForPrompt()) != wanted;) Answer(prompt);
}

// May run on into another round or game, since PlayUntil answers the score sheets too. A count of
// zero or less plays nothing and only waits.
Prompt TablePlayer::PlayCards(int count) {
  for (; count > 0; --count) {
    PlayUntil(Prompt::Card);
    Answer(Prompt::Card);
  }
  return WaitForPrompt();
}

Prompt TablePlayer::FinishRound() {
  for (;;) {
    const Prompt prompt = WaitForPrompt();
    // The sheet is left unanswered, so calling again while it shows returns at once.
    if (prompt == Prompt::RoundOver || prompt == Prompt::GameOver) return prompt;
    Answer(prompt);
  }
}

std::vector<std::string> TablePlayer::PlayableCards() {
  std::vector<std::string> aliases;
  // A card without a sprite gives an empty string, which keeps one entry for each card.
  for (const UiNode& card : CardsWithinReach()) aliases.push_back(card.sprite.value_or(""));
  return aliases;
}

}  // namespace Jorvane::drive
