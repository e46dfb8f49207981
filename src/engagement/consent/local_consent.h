#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engagement/consent/iubenda/iubenda_records.h"

namespace Jorvane {

// A legal notice that the player has accepted.
struct LegalNoticeConsent {
  TimeSpan GetAge() const { return IubendaUtils::GetTimestampAge(timestamp.value_or("")); }

  std::optional<std::string> identifier;
  std::optional<std::string> version;
  std::optional<std::string> timestamp;
  JV_RECORD(LegalNoticeConsent, (identifier), (version), (timestamp));
};

// The player's decision, as the device keeps it.
struct LocalConsent {
  void ApplyConsent(const std::vector<LegalNotice>& notices);
  void ApplyWithdrawConsent();

  // The consent service has not accepted the latest decision yet.
  bool shouldUpdateRemote = false;
  // Given, withdrawn, or never decided.
  std::optional<bool> general;
  std::optional<std::vector<LegalNoticeConsent>> legalNotices;
  std::optional<DateTime> date;
  JV_RECORD(LocalConsent, (shouldUpdateRemote), (general), (legalNotices), (date));
};

}  // namespace Jorvane
