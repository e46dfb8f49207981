// Every remote-config key that the app reads, served damaged in each of five ways: the app starts,
// and a round can be played. A bad value may be warned of, or logged as an error by its reader, but
// nothing else may go wrong.
//
// All the pairs take half an hour of a core under the sanitizers, so a test run plays every key
// with one of its damages, drawn by SPADES_DAMAGE_SEED (1 when unset). SPADES_DAMAGE_SEED=all plays
// every pair, as scripts/damage-config does.

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

// How a key's text is read.
enum class Form { Int, Float, Bool, Text, Record, List, IntList };

struct Key {
  const char* name;
  Form form;
  // What its reader's errors say, when they do not name the key.
  const char* errorWords = nullptr;
};

constexpr Key kKeys[] = {
    {"RCJV_BONUS_WIN_GAME", Form::Int},
    {"RCJV_Currency_Default", Form::Record},
    {"RCJV_AI_WIN_RATIO_DAYS_RANGE", Form::Int},
    {"RCJV_AI_WIN_RATIO_TRIGGER", Form::Int},
    {"RCJV_AI_WIN_RATIO_TRIGGER_MARGIN", Form::Int},
    {"RCJV_AI_LEVELS_COUNT", Form::Int},
    {"RCJV_ADS_PROBA", Form::Record},
    {"RCJV_BONUS_DAILY", Form::Int},
    {"RCJV_CONTACT_EMAIL", Form::Text},
    {"RCJV_NOTIF_OPTIN_REPEAT_INTERVAL", Form::IntList},
    {"RCJV_NOTIF_IOS_OPTIN_DISABLED", Form::Bool},
    {"RCJV_ADS_ENABLE_SMART_BANNERS", Form::Bool},
    {"RCJV_FSTORE_UPDATE_INTERVAL_SEC", Form::Float},
    {"RCJV_PWK_URL", Form::Text},
    {"RCJV_TC_URL", Form::Text},
    {"RCJV_PRIV_COOK_URL", Form::Text},
    {"RCJV_PLAYFAB_GEM_STORE_ID", Form::Text},
    {"RCJV_PLAYFAB_CATALOG_ID", Form::Text},
    {"RCJV_RATE_US_REPEAT_INTERVAL", Form::IntList},
    {"RCJV_AI_DEFAULT_LEVEL", Form::Int},
    {"RCJV_NOTIF_OPTIN_MIN_ROUNDS", Form::Int},
    {"RCJV_CUSTOM_STORE_CONFIG", Form::Record},
    {"RCJV_GEMS_ENABLED", Form::Bool},
    {"RCJV_HOME_ENABLED", Form::Bool},
    {"RCJV_NOTIF_SEGMENTS", Form::Record, "notificationScheduleSegments"},
    {"RCJV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT", Form::Int},
    {"RCJV_NOTIF_MIN_HOURS_INTERVAL", Form::Int, "is no number of hours"},
    {"RCJV_ENGAGEMENT", Form::Record},
    {"RCJV_SURVEYS_CONFIG", Form::Record},
    {"RCJV_CONTINUEGAME_MREC", Form::Bool},
    {"RCJV_ONBOARDING_CONFIG", Form::Record},
    {"RCJV_ABTEST_GROUP", Form::Text},
    {"RCJV_CROSS_PROMOTION_APP_DEFINITION", Form::List},
    {"RCJV_CROSS_PROMOTION_ADS", Form::Record},
    {"RCJV_CROSS_PROMOTION_MORE_GAMES", Form::Record},
    // A JSON number, which reads as an int does.
    {"RCJV_AUTO_CONTINUE_THRESHOLD_MINUTES", Form::Int},
    {"RCJV_HOME_BTNS_ORDER", Form::List},
    {"RCG_Cheat_1_Gems_Cost", Form::Int},
    {"RCG_Cheat_2_Gems_Cost", Form::Int},
    {"RCG_Cheat_3_Gems_Cost", Form::Int},
    {"RCG_Cheat_4_Gems_Cost", Form::Int},
    {"RCG_Cheat_5_Gems_Cost", Form::Int},
    {"RCG_AIChance", Form::IntList},
    {"RCG_Animation_Variables", Form::Record},
    {"RCG_BidModalStyle", Form::Text},
};

enum class Damage { Empty, Null, WrongType, Negative, Huge };

constexpr const char* kDamageNames[] = {"Empty", "Null", "WrongType", "Negative", "Huge"};

std::string DamagedText(Form form, Damage damage) {
  const auto repeated = [](std::string_view number) {
    return fmt::format("[{0},{0},{0},{0},{0}]", number);
  };
  switch (damage) {
    case Damage::Empty:
      return "";
    case Damage::Null:
      return "null";
    case Damage::WrongType:
      switch (form) {
        case Form::Int:
        case Form::Float:
          return "twelve";
        case Form::Bool:
          return "7";
        case Form::Text:
          return R"({"text": [1]})";
        case Form::Record:
          return "[1, 2, 3]";
        case Form::List:
          return R"({"a": 1})";
        case Form::IntList:
          return R"(["a", "b"])";
      }
      break;
    case Damage::Negative:
      return form == Form::IntList ? repeated("-7") : "-7";
    case Damage::Huge:
      if (form == Form::IntList) return repeated("2147483647");
      return form == Form::Float ? "3.4e38" : "2147483647";
  }
  return "";
}

struct Pair {
  int keyIndex;
  Damage damage;

  const Key& key() const { return kKeys[keyIndex]; }

  friend void PrintTo(const Pair& pair, std::ostream* out) {
    *out << pair.key().name << " = \"" << DamagedText(pair.key().form, pair.damage) << '"';
  }
};

std::vector<Pair> EveryPair() {
  std::vector<Pair> pairs;
  for (int key = 0; key < std::ssize(kKeys); ++key) {
    for (int damage = 0; damage < std::ssize(kDamageNames); ++damage) {
      pairs.push_back({key, static_cast<Damage>(damage)});
    }
  }
  return pairs;
}

bool IsDrawn(const Pair& pair) {
  static const std::optional<std::vector<int>> drawn = []() -> std::optional<std::vector<int>> {
    const char* given = std::getenv("SPADES_DAMAGE_SEED");
    const std::string seed = given ? given : "1";
    if (seed == "all") return std::nullopt;
    std::mt19937 random(std::stoul(seed));
    std::vector<int> damages;
    for (std::size_t key = 0; key < std::size(kKeys); ++key) {
      damages.push_back(
          std::uniform_int_distribution<int>(0, std::ssize(kDamageNames) - 1)(random));
    }
    return damages;
  }();
  return !drawn || (*drawn)[pair.keyIndex] == static_cast<int>(pair.damage);
}

class RemoteConfigDamage : public Journey, public testing::WithParamInterface<Pair> {};

TEST_P(RemoteConfigDamage, LeavesARoundToPlay) {
  if (!IsDrawn(GetParam())) GTEST_SKIP() << "Not drawn by SPADES_DAMAGE_SEED";
  const Key& key = GetParam().key();
  const Damage damage = GetParam().damage;
  Serve("remote_config.json", Json{{key.name, DamagedText(key.form, damage)}}.dump());
  AllowError(key.name);
  if (key.errorWords) AllowError(key.errorWords);
  Launch();
  // Without the home screen the table opens at once.
  if (WaitFor("Play|SeeCards|BidHint|Card") == "Play") Tap("Play");
  EXPECT_THAT(Do("play round")["prompt"].get<std::string>(),
              testing::AnyOf("RoundOver", "GameOver"));
}

INSTANTIATE_TEST_SUITE_P(KeysAndDamages, RemoteConfigDamage, testing::ValuesIn(EveryPair()),
                         [](const testing::TestParamInfo<Pair>& info) {
                           return fmt::format("{}_{}", info.param.key().name,
                                              kDamageNames[static_cast<int>(info.param.damage)]);
                         });

}  // namespace
}  // namespace Jorvane
