/*
 * Records the player's decision with the current time; sending it and setting shouldUpdateRemote
 * are left to the caller.
 */
#include "engagement/consent/local_consent.h"

#include "platform/engine/game_time.h"

namespace Jorvane {

void LocalConsent::ApplyConsent(const std::vector<LegalNotice>& notices) {
  general = true;
  legalNotices.emplace();
  for (const LegalNotice& notice : notices) {
    legalNotices->push_back({notice.identifier, notice.version, notice.timestamp});
  }
  date = Time::Now();
}

void LocalConsent::ApplyWithdrawConsent() {
  general = false;
  // An existing list stays present but empty; a missing one stays missing.
  if (legalNotices) legalNotices->clear();
  date = Time::Now();
}

}  // namespace Jorvane
