#pragma once

#include <string>

#include "platform/formats/enum.h"

namespace Jorvane {

// How long the player has been with us.
JV_ENUM(PWK_Lifecycle, (Install), (New_User), (User_New), (User_M1), (User_Retained),
        (User_Resurrected));

// How many games the player has started lately.
JV_ENUM(PWK_Engagement, (Not_Engaged), (Engaged), (Engaged_High), (Engaged_Low), (Disengaged));

// What the two segments, the onboarding and the gem purchases add up to. A player has several.
JV_ENUM(JV_Analytics_Persona, (Default, 1), (New_Not_Fully_Onboarded, 1 << 1),
        (New_Onboarded, 1 << 2), (User_New_Engaged, 1 << 3), (User_M1_Engaged, 1 << 4),
        (User_Retained_Engaged, 1 << 5), (User_New_Social, 1 << 6), (User_M1_Social, 1 << 7),
        (User_Retained_Social, 1 << 8), (User_New_Purchaser, 1 << 9), (User_M1_Purchaser, 1 << 10),
        (User_Retained_Purchaser, 1 << 11), (Power_User_New, 1 << 12), (Power_User_M1, 1 << 13),
        (Power_User_Retained, 1 << 14), (Super_User_New, 1 << 15), (Super_User_M1, 1 << 16),
        (Super_User_Retained, 1 << 17), (User_D1_Engaged, 1 << 18), (User_D1_Engaged_High, 1 << 19),
        (User_D3_Engaged, 1 << 20), (User_D3_Engaged_High, 1 << 21));
constexpr bool IsFlagSet(JV_Analytics_Persona) {
  return true;
}

namespace Common {

inline std::string PWKLifecycleAcronym(PWK_Lifecycle playerLifecycle) {
  return fmt::format("LC{}", static_cast<int>(playerLifecycle) + 1);
}

inline std::string PWKEngagementAcronym(PWK_Engagement playerEngagement) {
  return fmt::format("ENG{}", static_cast<int>(playerEngagement) + 1);
}

}  // namespace Common
}  // namespace Jorvane
