#pragma once

#include <filesystem>
#include <string>

#include "core/files/paths.h"
#include "platform/engine/game_time.h"
#include "platform/formats/files.h"
#include "support/engine_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {

// A player who has just launched the app for the first time.
class PlayerFixture : public EngineTest {
 protected:
  PlayerFixture() { Launch(); }

  // Replaces every part by what its file holds, as a new run does.
  static void Launch() { UserData::InitUserData(); }

  void PassDays(int days) { SkipTime(std::chrono::days(days)); }
  void SetUtcNow(DateTime time) { SkipTime(time - Time::UtcNow()); }
  void OpenAfterDays(int days) {
    PassDays(days);
    Launch();
    stats().OnAppOpened();
  }

  static std::filesystem::path PathOf(const std::string& file) {
    return Common::persistentDataPath() / file;
  }
  static UserPreferences& preferences() { return UserData::preferences(); }
  static UserWallet& wallet() { return UserData::wallet(); }
  static UserStatistics& stats() { return UserData::userStats(); }

  struct Listener : Tracked {
  } listener;  // owns the test's subscriptions
};

}  // namespace Jorvane
