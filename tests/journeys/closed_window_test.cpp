// The real program in a real window, on a display that nobody sees: a round survives the window's
// close button.

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/formats/date_time_text.h"
#include "platform/formats/files.h"
#include "support/journey.h"
#include "support/x_display.h"

namespace Jorvane {
namespace {

using namespace std::chrono_literals;

class ClosedWindow : public Journey {
 protected:
  // Small enough for the display, so that the window and the driver's screen are pixel for pixel
  // the same.
  static inline const std::vector<std::string> kScreen{"--screen", "500x900@200"};

  // The driver's flags, on the window's clock, which is the real one: the app is never to see its
  // days run backwards.
  static std::vector<std::string> At(TimeSpan fromNow) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const DateTime time{DateTime::kUnixEpoch + std::chrono::duration_cast<TimeSpan>(now) + fromNow};
    std::vector<std::string> flags = kScreen;
    flags.insert(flags.end(), {"--now", ToIso8601(time)});
    return flags;
  }

  // Where the driver's finger reaches a control, which is where the mouse reaches it in the window.
  std::pair<int, int> TapPoint(const Json& node) { return {node["tap"][0], node["tap"][1]}; }

  // A card of the saved game, from its picture's alias ("10S").
  static Json CardOf(const std::string& alias) {
    static const std::string kFaces = "JQKA";
    static const std::string kSuits = "DHCS";
    const std::string rank = alias.substr(0, alias.size() - 1);
    const auto court = kFaces.find(rank);
    return {{"face", court == std::string::npos ? std::stoi(rank) : 11 + static_cast<int>(court)},
            {"suit", 1 + static_cast<int>(kSuits.find(alias.back()))}};
  }

  // How often the app has told analytics of a screen, in this launch or any other.
  int ScreenViews(std::string_view screen) const {
    const auto calls = DataFolder() / "backend" / "calls.jsonl";
    if (!std::filesystem::exists(calls)) return 0;
    const std::string text = ReadFile(calls);
    const std::string event = fmt::format(R"("name":"screen_view_{}")", screen);
    int count = 0;
    for (auto at = text.find(event); at != std::string::npos; at = text.find(event, at + 1))
      ++count;
    return count;
  }

  // Waits, in real time, for the window to open one more screen of that name than before.
  void WaitForScreen(std::string_view screen, int before) {
    for (auto waited = 0ms; ScreenViews(screen) <= before; waited += 100ms) {
      if (waited > 60s) throw std::runtime_error(fmt::format("The window never showed {}", screen));
      std::this_thread::sleep_for(100ms);
    }
  }

  Json SavedGame() const { return ParseJson(ReadFile(DataFolder() / "LastGameState")); }
};

TEST_F(ClosedWindow, StartingAgainContinuesTheRound) {
  Launch(At(-std::chrono::minutes(30)));
  Tap("Play");
  Do("play 4");
  Relaunch();
  const auto continueAt = TapPoint(Nodes(WaitFor("Continue"))[0]);
  Tap("Continue");
  WaitFor("Card");
  Json card;
  for (const Json& node : Nodes("Card")) {
    if (node.contains("tap")) card = node;
  }
  ASSERT_FALSE(card.is_null()) << "No card may be played";
  const auto cardAt = TapPoint(card);
  Quit();
  const Json before = SavedGame();

  {
    XDisplay display;
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "none", true);
    std::vector<std::string> command{BuiltProgram("spades"), "--data", DataFolder()};
    command.insert(command.end(), kScreen.begin(), kScreen.end());
    const int homes = ScreenViews("home");
    const int tables = ScreenViews("gameboard");
    ChildProcess game(std::move(command));
    const std::string window = display.FindWindow("Spades");

    WaitForScreen("home", homes);
    display.WaitUntilStill(window);
    display.Click(window, continueAt.first, continueAt.second);
    WaitForScreen("gameboard", tables);
    display.WaitUntilStill(window);
    display.Click(window, cardAt.first, cardAt.second);
    std::this_thread::sleep_for(3s);  // The others play on.
    display.Close(window);
    EXPECT_EQ(game.Finish(), 0);
  }

  // The card was played in the window, in the same round.
  const Json after = SavedGame();
  const Json playedCard = CardOf(card["sprite"]);
  const auto wasPlayed = [&](const Json& game) {
    return std::ranges::count(game["deck"]["playedCards"], playedCard) == 1;
  };
  EXPECT_FALSE(wasPlayed(before));
  EXPECT_TRUE(wasPlayed(after)) << card["sprite"];
  EXPECT_EQ(after["players"][0]["hand"].size() + 1, before["players"][0]["hand"].size());
  EXPECT_EQ(after["scoreCalculator"], before["scoreCalculator"]);
  EXPECT_EQ(after["dealerToken"], before["dealerToken"]);

  // The driver takes the round up where the window left it.
  Launch(At(std::chrono::minutes(1)));
  Tap("Continue");
  WaitFor("Card");
  const Json game = State()["game"];
  const Json& playedBefore = after["deck"]["playedCards"];
  const Json& playedNow = game["deck"]["playedCards"];
  ASSERT_GE(playedNow.size(), playedBefore.size());
  EXPECT_TRUE(std::equal(playedBefore.begin(), playedBefore.end(), playedNow.begin()));
  EXPECT_EQ(game["players"][0]["hand"], after["players"][0]["hand"]);
  EXPECT_EQ(game["scoreCalculator"], after["scoreCalculator"]);
  Do("play round");
}

}  // namespace
}  // namespace Jorvane
