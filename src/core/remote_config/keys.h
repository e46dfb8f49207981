#pragma once

#include <string_view>

#include "platform/formats/enum.h"

// The vocabulary of remote config. A key's text is its value's name, exactly as written here.

namespace Jorvane {

// The percent chance of an ad at each placement, by lifecycle segment. New players are spared the
// interstitials that come before a game.
inline constexpr std::string_view kDefaultAdProbabilities = R"({
"Install":         {"I1":0,"I2":0,  "I3":100,"I4":100,"I5":0,  "N1":100,"B1":100,"M1":100,"M2":100,"M3":100},
"New_User":        {"I1":0,"I2":0,  "I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},
"User_New":        {"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},
"User_M1":         {"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},
"User_Retained":   {"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100},
"User_Resurrected":{"I1":0,"I2":100,"I3":100,"I4":100,"I5":100,"N1":100,"B1":100,"M1":100,"M2":100,"M3":100}})";

// When to remind the player, and from which categories of texts, by lifecycle segment.
inline constexpr std::string_view kDefaultNotificationSegments = R"({
"Install":{"intervals":[
  {"daysAfter":0,"categories":"A"},{"daysAfter":1,"categories":"A"},
  {"daysAfter":1,"categories":"A,B"},{"daysAfter":2,"categories":"B,C,D"},
  {"daysAfter":3,"categories":"B,C,D"},{"daysAfter":3,"categories":"B,C,D"},
  {"daysAfter":5,"categories":"A,B,C,D"}]},
"New_User":{"intervals":[
  {"daysAfter":0,"categories":"A"},{"daysAfter":1,"categories":"A"},
  {"daysAfter":1,"categories":"A,B"},{"daysAfter":2,"categories":"B,C,D"},
  {"daysAfter":3,"categories":"B,C,D"},{"daysAfter":3,"categories":"B,C,D"},
  {"daysAfter":5,"categories":"A,B,C,D"}]},
"User_New":{"intervals":[
  {"daysAfter":1,"categories":"A,B"},{"daysAfter":2,"categories":"A,B,C"},
  {"daysAfter":3,"categories":"B,C,D"},{"daysAfter":5,"categories":"A,B,C,D"}]},
"User_M1":{"intervals":[
  {"daysAfter":2,"categories":"B,C"},{"daysAfter":2,"categories":"A,B,C"},
  {"daysAfter":3,"categories":"B,C,D"},{"daysAfter":5,"categories":"A,B,C,D"}]},
"User_Retained":{"intervals":[
  {"daysAfter":3,"categories":"B,C"},{"daysAfter":3,"categories":"A,B,C,D"},
  {"daysAfter":5,"categories":"A,B,C,D"}]},
"User_Resurrected":{"intervals":[
  {"daysAfter":1,"categories":"A"},{"daysAfter":2,"categories":"A,B"},
  {"daysAfter":3,"categories":"A,B,C,D"},{"daysAfter":5,"categories":"A,B,C,D"}]}})";

// The framework's keys. The string value is the built-in default.
// clang-format off
JV_ENUM(RCJorvaneInternal,
  (RCJV_Condition_DebugInfo, 0, ""),
  (RCJV_CONFIG_FETCHED, 1, "false"),
  (RCJV_BONUS_WIN_GAME, 2, "10"),
  (RCJV_Currency_Default, 3,
   R"({"vcName":"Gems","shortCode":"GE","amountUnsynced":50,"amount":50,"synced":true})"),
  (RCJV_AI_WIN_RATIO_DAYS_RANGE, 4, "30"),
  (RCJV_AI_WIN_RATIO_TRIGGER, 5, "60"),
  (RCJV_AI_WIN_RATIO_TRIGGER_MARGIN, 6, "0"),
  (RCJV_AI_LEVELS_COUNT, 7, "5"),
  (RCJV_ADS_PROBA, 8, kDefaultAdProbabilities),
  (RCJV_BONUS_DAILY, 9, "20"),
  (RCJV_CONTACT_EMAIL, 10, "support@spades.example"),
  (RCJV_NOTIF_OPTIN_REPEAT_INTERVAL, 11, "[1,3,3,7,10]"),
  (RCJV_NOTIF_IOS_OPTIN_DISABLED, 12, "false"),
  (RCJV_ADS_ENABLE_SMART_BANNERS, 13, "false"),
  (RCJV_FSTORE_UPDATE_INTERVAL_SEC, 14, "900"),
  (RCJV_PWK_URL, 15, "https://spades.example/"),
  (RCJV_TC_URL, 16, "https://spades.example/terms"),
  (RCJV_PRIV_COOK_URL, 17, "https://spades.example/privacy"),
  (RCJV_PLAYFAB_GEM_STORE_ID, 18, "GemStore_V1.2.0"),
  (RCJV_PLAYFAB_CATALOG_ID, 19, "Main"),
  (RCJV_BONUS_INVITE_SENT, 20, "10"),
  (RCJV_BONUS_INVITE_CONVERTED, 21, "90"),
  (BONUS_WIN_CHALL, 22, "120"),
  (RCJV_RATE_US_REPEAT_INTERVAL, 23, "[7]"),
  (RCJV_CROSS_PROMOTION_APPS, 24, "[]"),
  (RCJV_AI_DEFAULT_LEVEL, 25, "2"),
  (RCJV_NOTIF_OPTIN_MIN_ROUNDS, 26, "10"),
  (RCJV_CUSTOM_STORE_CONFIG, 27, "{}"),
  (RCJV_GEMS_ENABLED, 28, "true"),
  (RCJV_HOME_ENABLED, 29, "true"),
  (RCJV_NOTIF_SEGMENTS, 30, kDefaultNotificationSegments),
  (RCJV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT, 31, "90"),
  (RCJV_NOTIF_MIN_HOURS_INTERVAL, 32, "12"),
  (RCJV_POWERBUTTON_DISABLED_HEXCOLOR, 33, "FFFFFF"),
  (RCJV_ENGAGEMENT, 34, "{}"),
  (RCJV_IDFA, 35),
  (RCJV_SURVEYS_CONFIG, 36),
  (RCJV_CONTINUEGAME_MREC, 37, "false"),
  (RCJV_GAME_EVENTS_LIMIT, 38, R"({"Type":"GAMESTAT","Param":"GamesPlayed","ValueStr":"100"})"),
  (RCJV_BYPASS_HOME_FIRST_SESSION, 39, "false"),
  (RCJV_ONBOARDING_CONFIG, 40),
  (RCJV_ABTEST_GROUP, 41, "Default"),
  (RCJV_CROSS_PROMOTION_APP_DEFINITION, 42),
  (RCJV_CROSS_PROMOTION_ADS, 43),
  (RCJV_CROSS_PROMOTION_MORE_GAMES, 44),
  (RCJV_AUTO_CONTINUE_THRESHOLD_MINUTES, 45, "0"));

// The game's keys. The defaults that are installed come from "JV_Settings/RCGameKeys", not from
// these string values.
JV_ENUM(RCGameKeys,
  (RCG_Cheat_1_Gems_Cost, 0, "1"),
  (RCG_Cheat_2_Gems_Cost, 1, "1"),
  (RCG_Cheat_3_Gems_Cost, 2, "1"),
  (RCG_Cheat_4_Gems_Cost, 3, "1"),
  (RCG_Cheat_5_Gems_Cost, 4, "1"),
  (RCG_AIChance, 5, "[40,55,70,85,100]"),
  (RCG_AIFT_Enabled, 6, "false"),
  (RCG_Animation_Variables, 7, ""),
  (RCG_BidModalStyle, 8));
// clang-format on

// The order of the home buttons. Its default is the game settings' `mainMenuButtonsOrder`.
inline constexpr std::string_view MENU_SCENE_BUTTONS_ORDER = "RCJV_HOME_BTNS_ORDER";

}  // namespace Jorvane
