/*
 * Plays a consent server on top of one saved ledger. A POST loads the ledger, enrols a subject or
 * adds a consent, and saves it again; a GET filters the subjects, the consents or the served legal
 * notices by one query parameter. Consents are only ever added, while each subject holds the
 * current value of its preferences.
 */
#include "platform/local/local_consent_site.h"

#include <nlohmann/json.hpp>

#include "platform/engine/game_time.h"
#include "platform/formats/date_time_text.h"
#include "platform/formats/strings.h"

namespace Jorvane::local {
namespace {

using sdk::WebResponse;

constexpr std::string_view kService = "consent";

struct Ledger {
  std::map<std::string, Json> subjects;
  std::vector<Json> consents;  // the newest first
  JV_RECORD(Ledger, (subjects), (consents));
};

WebResponse Ok(const Json& body) {
  return WebResponse::Answer(200, JsonText(body));
}

// The records whose member at `pointer` is what the query gives for `parameter`, up to its "limit".
Json Select(const Json& records, const Url& url, const std::string& parameter,
            const std::string& pointer) {
  std::map<std::string, std::string> query(url.query.begin(), url.query.end());
  // Without a readable "limit" at most 10 records are returned.
  const int limit = ParseInt(query["limit"]).value_or(10);
  Json found = Json::array();
  // Walks arrays and objects alike; for the subjects it visits the values in order of their ids. A
  // null, as from a missing notices file, gives an empty array.
  for (const Json& record : records) {
    if (std::ssize(found) >= limit) break;
    // Without the parameter every record matches. For consents, subject_id=42 with limit=1 gives
    // the latest one of subject 42, because the newest stand first.
    const bool matches = !query.contains(parameter) ||
                         record.value(Json::json_pointer(pointer), "") == query[parameter];
    if (matches) found.push_back(record);
  }
  return found;
}

// What was known of the subject before stays, unless `subject` has a new value for it.
Json& Enrol(Ledger& ledger, const Json& subject) {
  // Creates the entry for a new id. An "id" that is missing or not a string throws.
  Json& known = ledger.subjects[subject.at("id").get<std::string>()];
  known.update(subject);
  return known;
}

Json AddConsent(Ledger& ledger, Json consent) {
  // The count serves as the number: after two consents comes "consent-3". This stays unique only
  // as long as none is removed.
  const std::string id = fmt::format("consent-{}", ledger.consents.size() + 1);
  Json& subject = Enrol(ledger, consent.at("subject"));
  for (const auto& [name, value] : consent.at("preferences").items()) {
    // Touches only the preferences named in this consent. With {"ads": true} in "consent-3", "ads"
    // becomes {"value": true, "consent_id": "consent-3"} and the others stay.
    subject["preferences"][name] = {{"value", value}, {"consent_id", id}};
  }
  consent["id"] = id;
  consent["timestamp"] = FormatDateTime(Time::Now(), "yyyy-MM-ddTHH:mm:sszzz");
  ledger.consents.insert(ledger.consents.begin(), consent);
  return {{"id", id}, {"timestamp", consent["timestamp"]}, {"subject_id", subject["id"]}};
}

WebResponse Post(const Backend& backend, const Url& url, std::string_view body) {
  if (url.path != "subjects" && url.path != "consent") return WebResponse::Answer(404);
  auto ledger = backend.LoadState<Ledger>(kService);
  // A malformed body throws here, before the save, so the stored ledger stays as it was.
  const Json answer =
      url.path == "subjects" ? Enrol(ledger, ParseJson(body)) : AddConsent(ledger, ParseJson(body));
  backend.SaveState(kService, ledger);
  return Ok(answer);
}

WebResponse Get(const Backend& backend, const Url& url) {
  if (url.path == "legal_notices") {
    return Ok(Select(backend.ReadJson("legal_notices.json"), url, "identifier", "/identifier"));
  }
  const auto ledger = backend.LoadState<Ledger>(kService);
  if (url.path == "subjects") return Ok(Select(ledger.subjects, url, "id", "/id"));
  if (url.path == "consent") return Ok(Select(ledger.consents, url, "subject_id", "/subject/id"));
  return WebResponse::Answer(404);
}

}  // namespace

LocalWeb::Site ConsentSite(const std::shared_ptr<Backend>& backend) {
  return [backend](const sdk::WebRequest& request, const Url& url) {
    if (request.Header("ApiKey").empty()) return WebResponse::Answer(403);
    // Any method other than POST is treated as a read.
    return request.method == "POST" ? Post(*backend, url, request.body) : Get(*backend, url);
  };
}

}  // namespace Jorvane::local
