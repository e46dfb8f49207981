// The lifecycle leaves Install for New_User at the first new game. From then on each completed game
// sets it by the days since the first open. Coming back after more than 30 days makes it
// User_Resurrected, where it is held for 10 days.
//
// The engagement follows the games started in the last 7 and 30 days, and never returns to
// Not_Engaged.

#include <algorithm>

#include "userdata/counting.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

using enum PWK_Engagement;
using enum PWK_Lifecycle;
using Persona = JV_Analytics_Persona;

constexpr int kWeek = 7;
constexpr int kMonth = 30;
constexpr int kResurrectionHoldDays = 10;
constexpr int kGemsOfABuyer = 100;  // it takes more than this

// One row for each lifecycle that has personas of its own. A lifecycle without a row, such as
// New_User or User_Resurrected, gets none of these, however engaged the player is or however much
// they bought.
constexpr struct {
  PWK_Lifecycle lifecycle;
  Persona engaged, buyer, engagedBuyer, highlyEngagedBuyer;
} kPersonasByLifecycle[] = {
    {User_New, Persona::User_New_Engaged, Persona::User_New_Purchaser, Persona::Power_User_New,
     Persona::Super_User_New},
    {User_M1, Persona::User_M1_Engaged, Persona::User_M1_Purchaser, Persona::Power_User_M1,
     Persona::Super_User_M1},
    {User_Retained, Persona::User_Retained_Engaged, Persona::User_Retained_Purchaser,
     Persona::Power_User_Retained, Persona::Super_User_Retained},
};

}  // namespace

// Install can't be set again, and New_User is taken only from Install. Setting User_Resurrected a
// second time returns at the first line, so it doesn't prolong the hold. The new state is saved
// before the events are raised.
void UserStatistics::SetPlayerLifecycle(PWK_Lifecycle lifecycle) {
  if (lifecycle == playerLifecycle_ || lifecycle == Install) return;
  if (lifecycle == New_User) {
    if (playerLifecycle_ != Install) return;
  } else if (lifecycle == User_Resurrected) {
    lastResurrectionTimestamp = Today();
  } else {
    // During the hold the lifecycle worked out from the install date is dropped, or the first
    // completed game would end the resurrection at once.
    if (IsInResurrectionState()) return;
    // Clearing the day means that only a new resurrection can start another hold.
    lastResurrectionTimestamp = 0;
  }
  playerLifecycle_ = lifecycle;
  Save();
  OnPlayerSegmentChanged.Raise(playerLifecycle_, playerEngagement_);
  UserDataEvents::OnPWKLifecycleChanged.Raise(playerLifecycle_);
}

void UserStatistics::SetPlayerEngagement(PWK_Engagement engagement) {
  if (engagement == playerEngagement_ || engagement == Not_Engaged) return;
  playerEngagement_ = engagement;
  Save();
  OnPlayerSegmentChanged.Raise(playerLifecycle_, playerEngagement_);
  UserDataEvents::OnPWKEngagementChanged.Raise(playerEngagement_);
}

// Both limits are inclusive: day 7 is still User_New, day 8 is User_M1, day 30 is still User_M1
// and day 31 is User_Retained.
void UserStatistics::CalculateLifecycle() {
  const int days = DaysSinceInstall();
  SetPlayerLifecycle(days <= kWeek ? User_New : days <= kMonth ? User_M1 : User_Retained);
}

void UserStatistics::CalculateEngagement() {
  const UserStatistic& started = Statistic(UserGameStatisticType::GamesStarted);
  const int inMonth = started.GetStatisticValueSinceXDays(kMonth, 0);
  const int inWeek = started.GetStatisticValueSinceXDays(kWeek, 0);
  // The names bind by position, so the order of the fields in EngagementConfig matters.
  const auto [enough, plenty] = engagementConfig;
  // The tests run from the weakest segment up, and each relies on the ones before it having
  // failed. With thresholds of 2 and 5, a player with 4 games in the month but 1 in the week is
  // Engaged_Low, 3 in the week make Engaged, and 5 make Engaged_High.
  SetPlayerEngagement(inMonth < enough  ? Disengaged
                      : inWeek < enough ? Engaged_Low
                      : inWeek < plenty ? Engaged
                                        : Engaged_High);
}

std::vector<Persona> UserStatistics::CurrentPersonas(bool onBoardingCompleted) {
  const bool high = playerEngagement_ == Engaged_High;
  const bool engaged = high || playerEngagement_ == Engaged;
  const bool buyer = GetStatValue(UserGameStatisticType::GemsPurchased, 0) > kGemsOfABuyer;

  std::vector<Persona> current{Persona::Default};
  if (playerLifecycle_ == New_User || playerLifecycle_ == User_New) {
    current.push_back(onBoardingCompleted ? Persona::New_Onboarded
                                          : Persona::New_Not_Fully_Onboarded);
  }
  // The personas add up instead of replacing each other: a User_M1 player who is Engaged_High and
  // has bought 150 gems gets all four of the row.
  for (const auto& row : kPersonasByLifecycle) {
    if (row.lifecycle != playerLifecycle_) continue;
    if (engaged) current.push_back(row.engaged);
    if (buyer) current.push_back(row.buyer);
    if (buyer && engaged) current.push_back(row.engagedBuyer);
    if (buyer && high) current.push_back(row.highlyEngagedBuyer);
  }
  if (engaged && DaysSinceInstall() <= 1) {
    current.push_back(high ? Persona::User_D1_Engaged_High : Persona::User_D1_Engaged);
  }
  if (engaged && DaysSinceInstall() <= 3) {
    current.push_back(high ? Persona::User_D3_Engaged_High : Persona::User_D3_Engaged);
  }
  return current;
}

// Neither list is expected to hold a persona twice, so equal sizes with nothing new mean the same
// set. A persona that was only lost shows up in the size alone: it raises OnPersonnaChanged but no
// conversion.
void UserStatistics::CheckPersonas(bool onBoardingCompleted) {
  std::vector<Persona> current = CurrentPersonas(onBoardingCompleted);
  bool changed = current.size() != personas.size();
  for (const Persona persona : current) {
    if (std::ranges::count(personas, persona) > 0) continue;
    changed = true;
    UserDataEvents::OnPersonnaConversion.Raise(persona);
  }
  if (!changed) return;
  personas = std::move(current);
  Save();
  UserDataEvents::OnPersonnaChanged.Raise(maxPersona());
}

// The order of the enumerators is the ranking, so reordering them changes the result.
Persona UserStatistics::maxPersona() const {
  return personas.empty() ? Persona{} : std::ranges::max(personas);
}

// The last day counts: a resurrection on day 200 still holds for a load on day 210 and is over on
// day 211.
bool UserStatistics::IsInResurrectionState() const {
  return todayTimestamp - kResurrectionHoldDays <= lastResurrectionTimestamp;
}

std::string UserStatistics::GetSGT() const {
  return Common::PWKLifecycleAcronym(playerLifecycle_) + ", " +
         Common::PWKEngagementAcronym(playerEngagement_);
}

}  // namespace Jorvane
