#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"
#include "support/stored_player.h"

namespace Jorvane {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// What the player is doing when the app is killed, and within how long of real time: each
// command takes about that long, so the kill falls anywhere in it, or just after it.
struct Moment {
  const char* command;
  int withinMs;
};
const Moment kMoments[] = {
    {"", 600},                                         // starting up
    {"play 2", 500},                                   // bidding and playing
    {"play round", 2000},                              // a round to its score sheet, which saves it
    {"wait 3", 400},                                   // the computer's turns, the deal
    {"tap Menu\nuntil Home\ntap Home\nwait 2", 1200},  // leaving the table, which saves the game
    {"tap Hint\nwait 1", 300},                         // spending gems, which saves the wallet
    {"tap TrickHistory\nwait 1\ntap Close", 400},      // and the statistics
    {"pause\nresume", 150},                            // the pause saves everything
    {"quit", 300},                                     // so does the quit
};

class Kills : public Journey {
 protected:
  // Goes to the table and plays a card there.
  void GoOnPlaying(const std::string& from) {
    if (from != "SeeCards" && from != "Card") Tap(from);
    const std::string prompt = Do("play 1")["prompt"];
    if (prompt == "RoundOver") Tap("NextRound");
    if (prompt == "GameOver") Tap("NewGame");
  }

  // Fails the test for whatever the running app holds that is older than `saved`.
  void ExpectNothingLost(const StoredPlayer& saved) {
    const Json state = State();
    const Json& player = state["player"];
    ASSERT_TRUE(player.is_object()) << "The user data is not loaded";
    if (saved.id) EXPECT_EQ(player["id"], *saved.id) << "The player's identity";
    // A launch may give gems, never take them.
    if (saved.gems) EXPECT_GE(state["gems"], *saved.gems) << "The gems";
    for (const auto& [name, count] : saved.counts) {
      EXPECT_GE(player["statistics"].value(name, 0), count) << "The statistic " << name;
    }
  }
};

// Each kill falls at a random moment of a random kind of play. SPADES_KILLS and SPADES_SEED set how
// many and which; scripts/kills runs many.
TEST_F(Kills, EveryLaunchAfterAKillGoesOnFromTheLastSave) {
  const int kills = FromEnvironment("SPADES_KILLS", 12);
  const int seed = FromEnvironment("SPADES_SEED", 1);
  std::mt19937 random(seed);
  const auto started = std::chrono::steady_clock::now();

  // A kill after PlayFab has taken an upload of gems but before the wallet has saved that it owes
  // nothing leaves the upload owed again. The next launch finds the two balances apart, says so,
  // and keeps the player's.
  AllowError("Gems Discrepency detected");
  Launch();
  GoOnPlaying(ReachPlayableScreen());
  std::optional<std::string> identity;
  int killed = 0;
  // The first finding ends the run, since what comes after it would be its echo.
  while (killed < kills && !HasFailure()) {
    const Moment& moment = kMoments[random() % std::size(kMoments)];
    const auto after = std::chrono::microseconds(random() % (1000UL * moment.withinMs));
    SCOPED_TRACE(fmt::format("seed {}, kill {}, {} us into \"{}\"", seed, killed + 1, after.count(),
                             moment.command));
    try {
      if (moment.command[0] == '\0') Relaunch(std::chrono::minutes(1 + random() % 90));
      KillDuring(moment.command, after);
      ++killed;

      // Every save is a whole file renamed over the old one, so once the app is dead each file is
      // exactly its last completed save: what the next launch must not fall behind.
      const StoredPlayer saved = ReadStoredPlayer(DataFolder());
      if (identity && saved.id) EXPECT_EQ(*saved.id, *identity) << "The saved identity changed";
      Relaunch(std::chrono::minutes(1 + random() % 90));
      const std::string from = ReachPlayableScreen();
      ExpectNothingLost(saved);
      if (const Json id = State()["player"]["id"]; id.is_string()) identity = id;
      GoOnPlaying(from);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }

  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
  std::cout << fmt::format("{} kills with seed {} in {:.0f} s\n", killed, seed, seconds.count());
}

}  // namespace
}  // namespace Jorvane
