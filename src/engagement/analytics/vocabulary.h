/*
 * Defines the events, properties, screens, ad types and SDKs of analytics as enums whose names can
 * be read as text. The spelling matters, because an event's name also forms the key of its stored
 * trigger count. The order of the events matters too: the catalogue gives a run of neighbours the
 * settings of one row, so moving an event can change its SDKs and whether it is sent once. The
 * SDKs are bits that combine into a mask, and SdksOf takes such a mask apart again.
 */
#pragma once

#include <vector>

#include "platform/formats/enum.h"

// The names that analytics knows. They are sent and stored as they are spelled here.

namespace Jorvane {

// An event is sent under its name in lower case. Where it goes is told in event_catalogue.cpp.
// clang-format off
JV_ENUM(JV_Analytics_Event,
  (Onboarding_Start), (Onboarding_Game_Started), (Onboarding_Game_Ended),
  (Onboarding_Notifications_Screen), (Onboarding_IDFA_Authorized), (Onboarding_IDFA_Denied),
  (Onboarding_Customization_Screen), (Onboarding_Packages_Screen), (Onboarding_Leaderboard_Screen),
  (Onboarding_Share_Screen), (RC_Fetch_Completed), (App_Foreground), (App_Background),
  (Game_Started), (Game_Resumed), (Round_Ended), (Game_Ended), (Power_Used), (App_Open),
  (Package_Purchase_Rewarded), (PWK_Install), (Af_Purchase), (Retention_D0), (Retention_D1),
  (Retention_D3), (Retention_D7), (Retention_D10), (Retention_D30), (Retention_D90), (Screen_view),
  (Network_status), (Ad_Impression), (Ad_Click), (Ad_Received), (Ad_Requested),
  (New_User_Conversion), (User_New_Conversion), (User_M1_Conversion), (User_Retained_Conversion),
  (User_Resurected_Conversion), (Onboarding_Journey_Complete), (User_New_Engaged_Conversion),
  (User_M1_Engaged_Conversion), (User_Retained_Engaged_Conversion), (User_New_Social_Conversion),
  (User_M1_Social_Conversion), (User_Retained_Social_Conversion), (User_New_Purchaser_Conversion),
  (User_M1_Purchaser_Conversion), (User_Retained_Purchaser_Conversion), (Power_User_New_Conversion),
  (Power_User_M1_Conversion), (Power_User_Retained_Conversion), (Super_User_New_Conversion),
  (Super_User_M1_Conversion), (Super_User_Retained_Conversion), (Banner_Height_Inconsistency),
  (Screen_View_home), (Screen_View_gameboard), (Screen_View_game_end), (Screen_View_leaderboards),
  (Screen_View_packs), (Screen_View_stats), (Screen_View_achiev_list), (Screen_View_settings),
  (Screen_View_game_opts), (Screen_View_notif_optin), (Screen_View_idfa_optin), (Screen_View_help),
  (Screen_View_customization_store), (Screen_View_rules), (Screen_View_more_about_gems),
  (Opened_Through_Notification), (Screen_View_round_end), (Screen_View_review_new),
  (Onboarding_reviews_screen), (User_D1_Engaged_Conversion), (User_D1_Engaged_High_Conversion),
  (User_D3_Engaged_Conversion), (User_D3_Engaged_High_Conversion),
  (Pwk_Conversion_Critical_Event_1), (Pwk_Conversion_Critical_Event_2),
  (Pwk_Conversion_Critical_Event_3), (Pwk_Conversion_Critical_Event_4),
  (Pwk_Conversion_Critical_Event_5), (Pwk_Conversion_Critical_Event_6),
  (Pwk_Conversion_Critical_Event_7), (Pwk_Conversion_Critical_Event_8),
  (Pwk_Conversion_Critical_Event_9), (Pwk_Conversion_Critical_Event_10),
  (Pwk_Conversion_Critical_Event_11), (Pwk_Conversion_Critical_Event_12),
  (Pwk_Conversion_Critical_Event_13), (Pwk_Conversion_Critical_Event_14),
  (Pwk_Conversion_Critical_Event_15), (Pwk_Conversion_Critical_Event_16),
  (Pwk_Conversion_Critical_Event_17), (Pwk_Conversion_Critical_Event_18), (Screen_View_more_apps),
  (Onboarding_other_apps_screen), (Apps_Reviewed), (Screen_View_survey));

// Onboarding_IDFA_Authorized is also an event. The enums are scoped, so the two do not clash, but
// bringing both enums into one scope with `using enum` would.
JV_ENUM(JV_Analytics_Property,
  (Onboarding_Journey_Compl), (PWK_Lifecycle_Segment), (PWK_Engagement_Segment), (PWK_Main_Persona),
  (Preferred_Mode), (Preferred_Mode_1W), (Preferred_Mode_1M), (Onboarding_Notif_Enabled),
  (Onboarding_IDFA_Authorized), (Install_Date), (Last_Open_Date), (Music_Enabled),
  (Custom_Bkg_Enabled), (Custom_Pieces_Enabled), (Notification_Preference), (Appsflyer_User_ID),
  (Ads_Enabled), (Onboarding_review_submit), (First_Install_Version), (AB_Test_Group));

// The view of a screen is the event named "Screen_View_" and the screen's name.
JV_ENUM(JV_Analytics_Screen,
  (Null), (home), (gameboard), (game_end), (round_end), (leaderboards), (packs), (stats),
  (achiev_list), (settings), (game_opts), (notif_optin), (idfa_optin), (help),
  (customization_store), (rules), (more_about_gems), (review_new), (more_apps), (survey));

// The numbers are written out, so adding a name in between does not shift the others.
JV_ENUM(JV_Analytics_Ad_Type, (Banner, 0), (Interstitial, 1), (RewardedVideo, 2), (Mrec, 3));

// Each value is a bit of its own, so a new SDK needs the next free power of two, which is 64.
// Firebase | Appsflyer is 2 + 4, or 6. None is the bit 1 and not zero, so a mask for no SDK is
// still a nonzero value.
JV_ENUM(JV_ExternalSdks,
  (None, 1), (Firebase, 2), (Appsflyer, 4), (Appodeal, 8), (Amplitude, 16), (Facebook, 32));
// clang-format on
constexpr bool IsFlagSet(JV_ExternalSdks) {
  // Answers for the type and not for a value, which is why the parameter has no name. It marks the
  // enum as one whose values combine as bits.
  return true;
}

// The SDKs of a mask, in ascending order. `None` is never among them.
inline std::vector<JV_ExternalSdks> SdksOf(JV_ExternalSdks mask) {
  // Starts from the full list and strikes out what the mask lacks, so the result has no duplicates
  // whatever the order in which the mask was put together. The mask 38 leaves Firebase (2),
  // Appsflyer (4) and Facebook (32).
  std::vector<JV_ExternalSdks> sdks = EnumValues<JV_ExternalSdks>();
  // None needs its own test because it has a bit that a mask can contain. None | Firebase is 3,
  // and without the test the result would list None beside Firebase. The mask None alone gives an
  // empty list.
  std::erase_if(sdks,
                [&](auto sdk) { return sdk == JV_ExternalSdks::None || !HasFlag(mask, sdk); });
  return sdks;
}

}  // namespace Jorvane
