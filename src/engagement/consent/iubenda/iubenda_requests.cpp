/*
 * Builds requests to the Iubenda consent service, sends them and hands on their answers. A free
 * function turns typed arguments into options: JSON text for a POST, request parameters for a GET.
 * The constructor joins these with the URL of the category, and SendAsync adds the headers, awaits
 * the answer and gives its body to the subclass. The URL, the key and the email suffix come from
 * the IubendaManager singleton, read when each is needed.
 */
#include "engagement/consent/iubenda/iubenda_requests.h"

#include "core/log/debug.h"
#include "engagement/consent/iubenda/iubenda_manager.h"
#include "platform/engine/game_time.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

// The email is made up from the id, so one id yields one address as long as the configured suffix
// stays the same.
Subject SubjectOf(const std::string& id) {
  return {.id = id, .email = id + IubendaManager::instance().config().subjectEmailSuffix};
}

// An empty optional adds nothing, whereas a value that is merely blank, such as "", is still sent.
template <typename Value>
void AddParameter(WebRequestOptions& options, std::string name, const std::optional<Value>& value) {
  if (value) options.requestParameters.emplace_back(std::move(name), fmt::to_string(*value));
}

}  // namespace

IubendaHTTPRequestBase::IubendaHTTPRequestBase(RequestType type, GDPRCategory category,
                                               const WebRequestOptions& options)
    : request(WebRequestUtils::CreateRequest(
          type, IubendaManager::instance().GetRequestURL(category), options)) {}

Task<bool> IubendaHTTPRequestBase::SendAsync(int timeout) {
  AddRequestHeaders();
  request.timeout = timeout;
  // Unscaled time keeps the logged duration independent of a paused or slowed game.
  const double start = Time::Unscaled();
  const sdk::WebResponse response = co_await sdk::Get<sdk::Web>().Send(request);

  const bool succeeded = response.Succeeded();
  Debug::Log(succeeded ? LogType::Log : LogType::Warning,
             CompositeFormat("Iubenda request result: {0} in {1:0.00}",
                             succeeded ? "success" : response.error, Time::Unscaled() - start),
             LogCategory::GDPR);
  if (succeeded) {
    // Runs before the result is returned, so the caller resumes after the answer has been handled.
    OnCompleteRequest(response.body);
  } else {
    LogError(response.error);
  }
  co_return succeeded;
}

void IubendaHTTPRequestBase::AddRequestHeaders() {
  request.headers.emplace_back("ApiKey", IubendaManager::instance().config().ApiKey);
}

void IubendaHTTPRequestBase::LogError(std::string_view error) {
  Debug::LogCustomError(error, LogCategory::GDPR);
}

WebRequestOptions PostSubjectRequestOptions(const std::string& subjectId) {
  return {.jsonData = ToJsonText(SubjectOf(subjectId))};
}

WebRequestOptions PostConsentRequestOptions(const std::string& subjectId,
                                            std::vector<LegalNotice> legalNotices,
                                            Consent::Preferences preferences) {
  return {.jsonData = ToJsonText(Consent{.subject = SubjectOf(subjectId),
                                         .preferences = preferences,
                                         .legal_notices = std::move(legalNotices)})};
}

WebRequestOptions GetSubjectRequestOptions(const std::optional<std::string>& subjectId) {
  WebRequestOptions options;
  AddParameter(options, "id", subjectId);
  return options;
}

WebRequestOptions GetConsentRequestOptions(const std::optional<std::string>& subjectId,
                                           std::optional<int> limit) {
  WebRequestOptions options;
  AddParameter(options, "subject_id", subjectId);
  AddParameter(options, "limit", limit);
  return options;
}

WebRequestOptions GetLegalNoticeRequestOptions(std::optional<LegalNoticeIdentifier> identifier,
                                               std::optional<int> limit,
                                               const std::optional<std::string>& language) {
  WebRequestOptions options;
  // An enum needs its text from GetStringValue, so it does not go through AddParameter, which
  // formats the value itself.
  if (identifier) options.requestParameters.emplace_back("identifier", GetStringValue(*identifier));
  AddParameter(options, "limit", limit);
  AddParameter(options, "language", language);
  return options;
}

}  // namespace Jorvane
