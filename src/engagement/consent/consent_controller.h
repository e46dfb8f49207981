#pragma once

#include <string>

#include "core/services/base_service.h"
#include "engagement/consent/kept_record.h"
#include "engagement/consent/local_consent.h"

namespace Jorvane {

// Whether the player consents to the collection of data. The law of the place decides what silence
// means:
//
//                           given   withdrawn   never decided
//   California               yes       no           yes
//   Europe                   yes       no           no
//   elsewhere, or unknown    yes       yes          yes
//
// A decision holds on the device at once. It is also posted to the consent service, and posted
// again at every launch until the service has accepted it.
class JV_ConsentController : public BaseService<JV_ConsentController> {
 public:
  // True when consent was given and false when it was withdrawn, after the record has been saved.
  static inline Event<bool> ConsentChanged;

  bool HaveConsent() const;
  bool IsConsentRequired() const { return !HaveConsent(); }
  bool IsCCPANoticeRequired() const;

  void GiveConsent();
  // The caller then sends the app to `GDPRState`.
  void WithdrawConsent();

  // Makes the player known to the consent service, if the device is online.
  Task<> RegisterUser();
  // Records consent to the newest legal notices on the device, and tells nobody.
  void RegisterLocalLegalNotices();

  // The address of the page.
  std::string GetLegalNotice(LegalNoticeIdentifier identifier) const;

 private:
  Task<> InitializeRequirements() override;
  void OnDecision(bool given);
  Task<> UpdateRemote();

  KeptRecord<LocalConsent> localConsent_{"LocalConsent"};
  int postsStarted_ = 0;
};

}  // namespace Jorvane
