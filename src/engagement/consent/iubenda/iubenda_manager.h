#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services/singleton.h"
#include "engagement/consent/iubenda/iubenda_requests.h"

namespace Jorvane {

// The settings asset "IubendaConfig".
struct IubendaConfig {
  std::string domain = "local://consent/";  // ends with "/"
  std::string ApiKey;
  std::string termsAndConditionsLink;
  std::string privacyAndCookiesLink;
  // The service wants an address for every subject: it gets the id followed by this.
  std::string subjectEmailSuffix;
  JV_RECORD(IubendaConfig, (domain), (ApiKey), (termsAndConditionsLink), (privacyAndCookiesLink),
            (subjectEmailSuffix));
};

// The client of the consent service. Its requests have no time-out, and nothing puts them in order.
class IubendaManager : public Singleton<IubendaManager> {
 public:
  // Ends at once. Until then every request throws `std::logic_error`.
  Task<> Initialize(std::string id);
  bool initialized() const { return config_.has_value(); }
  const IubendaConfig& config() const;
  std::string GetRequestURL(GDPRCategory category) const;

  Task<> RegisterUser();
  // True when the service has accepted it.
  Task<bool> GiveConsent(PostConsentRequest::Callback onConsentGiven = {});
  Task<bool> WithdrawConsent(PostConsentRequest::Callback onConsentWithdrawn = {});

  // The player's newest decision, in a list of at most one.
  Task<> GetConsent(GetConsentRequest::Callback onConsentRetrieved);
  Task<> FetchUserPreferences();
  Task<> FetchLegalNotices();

  std::vector<LegalNotice> LatestLegalNoticeList() const;

  // Empty until they are fetched. The notices go by their identifiers.
  std::map<std::string, LegalNotice> LatestLegalNotices;
  std::optional<GetPreferences> UserPreferences;

 private:
  Task<bool> PostDecision(bool general, PostConsentRequest::Callback onPosted);
  void OnUserRetrieved(const GetSubjectRequest::Answer& subjects);
  void OnLegalNoticeReceived(const GetLegalNoticeRequest::Answer& notices);

  std::optional<IubendaConfig> config_;
  std::string id_;
};

}  // namespace Jorvane
