#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/date_time.h"
#include "platform/formats/enum.h"
#include "platform/formats/record.h"

// What the consent service is sent and answers. Names and order are those of its JSON.

namespace Jorvane {

// The string value is the path under the service's address.
JV_ENUM(GDPRCategory, (CONSENT, 0, "consent"), (SUBJECTS, 1, "subjects"),
        (LEGAL_NOTICES, 2, "legal_notices"));
JV_ENUM(LegalNoticeIdentifier, (PRIVACY_POLICY, 0, "privacy_policy"),
        (COOKIE_POLICY, 1, "cookie_policy"), (TERMS_CONDITIONS, 2, "term"));

// Both throw `std::invalid_argument` for a text that is not "yyyy-MM-ddTHH:mm:sszzz".
namespace IubendaUtils {

// That moment on the local clock.
DateTime ParseTimestamp(std::string_view timestamp);
TimeSpan GetTimestampAge(std::string_view timestamp);

}  // namespace IubendaUtils

// The player.
struct Subject {
  std::optional<std::string> id, email, first_name, last_name, full_name;
  bool verified = false;
  std::optional<std::string> owner_id;
  JV_RECORD(Subject, (id), (email), (first_name), (last_name), (full_name), (verified), (owner_id));
};

struct LegalNotice {
  TimeSpan GetAge() const { return IubendaUtils::GetTimestampAge(timestamp.value_or("")); }

  std::optional<std::string> identifier, version, timestamp, id, owner_id;
  // The text or its address, by language.
  std::optional<std::map<std::string, std::string>> content;
  JV_RECORD(LegalNotice, (identifier), (version), (timestamp), (id), (owner_id), (content));
};

// One decision: a consent, or a withdrawal.
struct Consent {
  struct Preferences {
    bool general = false;
    JV_RECORD(Preferences, (general));
  };

  std::optional<std::string> id, owner, source;
  Subject subject;
  Preferences preferences;
  std::vector<LegalNotice> legal_notices;
  std::optional<std::string> ip_address;
  JV_RECORD(Consent, (id), (owner), (source), (subject), (preferences), (legal_notices),
            (ip_address));
};

struct PostConsentResult {
  std::optional<std::string> id, timestamp, subject_id;
  JV_RECORD(PostConsentResult, (id), (timestamp), (subject_id));
};

struct GetPreference {
  bool value = false;
  std::optional<std::string> consent_id;
  JV_RECORD(GetPreference, (value), (consent_id));
};

struct GetPreferences {
  std::optional<GetPreference> general;
  JV_RECORD(GetPreferences, (general));
};

// The player, with the outcome of their decisions so far.
struct GetSubject : Subject {
  std::optional<GetPreferences> preferences;
  JV_RECORD(GetSubject, (id), (email), (first_name), (last_name), (full_name), (verified),
            (owner_id), (preferences));
};

}  // namespace Jorvane
