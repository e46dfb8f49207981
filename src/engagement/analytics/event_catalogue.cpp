/*
 * Expands a short sorted list of rows into a map with one record for each event of the enum, and
 * keeps the trigger counts of those events in the preferences store. The table is built by asking,
 * for each enum value, which row is the last one at or before it. A record holds no count itself.
 * It derives a key from its event's name and reads or writes the store, so two copies of a record
 * see the same count. An event without its own row takes the settings of the row before it, so the
 * place of a new event in the enum decides where it is sent.
 */
#include "engagement/analytics/event_catalogue.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/preferences.h"

namespace Jorvane {
namespace {

using enum JV_Analytics_Event;
using enum JV_ExternalSdks;

constexpr bool kOnce = true;
constexpr bool kAlways = false;
constexpr JV_ExternalSdks kAttribution = Firebase | Appsflyer;
constexpr JV_ExternalSdks kConversions = Firebase | Appsflyer | Facebook;
// Leaves out Amplitude: 2 + 4 + 8 + 32 gives 46, without the bit 16. A row that wants Amplitude
// too has to add it, as the one for Pwk_Conversion_Critical_Event_17 does, which makes 62.
constexpr JV_ExternalSdks kAllSdks = Firebase | Appsflyer | Appodeal | Facebook;

// In the order of the enum. A row holds for its event and for those that follow, up to the next
// row.
// clang-format off
constexpr JV_Analytics_Event_Class kCatalogue[] = {
    {Onboarding_Start,                 kOnce,   Firebase},
    {Onboarding_Share_Screen,          kAlways, None},
    {RC_Fetch_Completed,               kAlways, Firebase},
    {App_Foreground,                   kAlways, None},
    {App_Background,                   kAlways, None},
    {Game_Started,                     kAlways, kAttribution},
    {Game_Resumed,                     kAlways, Firebase},
    {Round_Ended,                      kAlways, kAttribution},
    {Game_Ended,                       kAlways, kAttribution},
    {Power_Used,                       kAlways, Firebase},
    {App_Open,                         kAlways, Appsflyer},
    {Package_Purchase_Rewarded,        kAlways, Firebase},
    {PWK_Install,                      kOnce,   kAllSdks},
    {Af_Purchase,                      kAlways, kAttribution},
    {Retention_D0,                     kOnce,   kAllSdks},
    {Screen_view,                      kAlways, None},
    {Network_status,                   kAlways, Firebase},
    {Ad_Impression,                    kAlways, None},
    {Ad_Click,                         kAlways, Firebase},
    {Ad_Received,                      kAlways, None},
    {Ad_Requested,                     kAlways, None},
    {New_User_Conversion,              kOnce,   kConversions},
    {Banner_Height_Inconsistency,      kOnce,   Firebase},
    {Screen_View_home,                 kAlways, kAttribution},
    {Screen_View_gameboard,            kAlways, Firebase},
    {Screen_View_settings,             kAlways, kAttribution},
    {Screen_View_game_opts,            kAlways, Firebase},
    {Screen_View_customization_store,  kAlways, kAttribution},
    {Screen_View_rules,                kAlways, Firebase},
    {Onboarding_reviews_screen,        kOnce,   Firebase},
    {User_D1_Engaged_Conversion,       kOnce,   kConversions},
    {Pwk_Conversion_Critical_Event_1,  kOnce,   kAttribution | Amplitude},
    {Pwk_Conversion_Critical_Event_17, kOnce,   kAllSdks | Amplitude},
    {Screen_View_more_apps,            kAlways, Firebase},
    {Onboarding_other_apps_screen,     kOnce,   Firebase},
    {Apps_Reviewed,                    kAlways, Firebase},
    {Screen_View_survey,               kAlways, None},
};
// clang-format on
static_assert(std::ranges::is_sorted(kCatalogue, {}, &JV_Analytics_Event_Class::evtType));

}  // namespace

// Renaming an enumerator changes this key, and a count stored under the old name is then no longer
// found.
std::string JV_Analytics_Event_Class::playerPrefsKeyName() const {
  return EnumName(evtType) + "_TimesSent";
}

int JV_Analytics_Event_Class::TriggerCount() const {
  return Preferences::GetInt(playerPrefsKeyName());
}

// Stores the count as given and adds nothing to the old one. It can be const because the store
// changes, not the record.
void JV_Analytics_Event_Class::SetTriggerCount(int count) const {
  Preferences::SetInt(playerPrefsKeyName(), count);
}

EventTable CreateJVEvents() {
  EventTable table;
  for (const JV_Analytics_Event event : EnumValues<JV_Analytics_Event>()) {
    // The upper bound is the first row whose event comes after this one, so the row before it is
    // the one that holds. For Retention_D7 the bound is Screen_view and the row is Retention_D0:
    // once, to kAllSdks. Stepping back is valid only while the first row is the first enumerator,
    // Onboarding_Start. The assertion above checks the order of the rows, not this.
    const auto& row = *std::prev(
        std::ranges::upper_bound(kCatalogue, event, {}, &JV_Analytics_Event_Class::evtType));
    // The event comes from the loop, not from the row. Otherwise Retention_D7 would carry the name
    // of Retention_D0 and share its counter.
    table[event] = {event, row.single, row.sdksToInform};
  }
  return table;
}

}  // namespace Jorvane
