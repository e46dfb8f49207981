#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/web_request_utils.h"
#include "engagement/consent/iubenda/iubenda_records.h"
#include "platform/engine/event.h"

namespace Jorvane {

// All of `IubendaHTTPRequest<T>` that does not depend on `T`.
class IubendaHTTPRequestBase {
 public:
  virtual ~IubendaHTTPRequestBase() = default;

  // True when the service answered without an error status, even if the answer does not read. The
  // request serves one send, and must outlive it. `timeout` is in seconds; 0 for none.
  Task<bool> SendAsync(int timeout = 0);

 protected:
  IubendaHTTPRequestBase(RequestType type, GDPRCategory category, const WebRequestOptions& options);

  virtual void AddRequestHeaders();
  virtual void OnCompleteRequest(std::string_view body) = 0;
  static void LogError(std::string_view error);

  sdk::WebRequest request;
};

// A request to the consent service whose answer is a `T`.
template <typename T, RequestType Type, GDPRCategory Category>
class IubendaHTTPRequest : public IubendaHTTPRequestBase {
 public:
  // Empty when the body did not read.
  using Answer = std::optional<T>;
  using Callback = std::function<void(const Answer&)>;

  explicit IubendaHTTPRequest(const WebRequestOptions& options, Callback onComplete = {})
      : IubendaHTTPRequestBase(Type, Category, options) {
    if (onComplete) RequestComplete.Subscribe(std::move(onComplete));
  }

  // Not raised for a request that failed.
  Event<const Answer&> RequestComplete;

 private:
  void OnCompleteRequest(std::string_view body) override {
    Answer answer;
    try {
      answer = FromJsonText<Answer>(body);
    } catch (const JsonError& error) {
      LogError(error.what());
    }
    RequestComplete.Raise(answer);
  }
};

template <typename T, GDPRCategory Category>
using IubendaHTTPRequestPost = IubendaHTTPRequest<T, RequestType::POST, Category>;
template <typename T, GDPRCategory Category>
using IubendaHTTPRequestGet = IubendaHTTPRequest<std::vector<T>, RequestType::GET, Category>;

// The five requests, each with its options. A parameter without a value is left out.

using PostSubjectRequest = IubendaHTTPRequestPost<Subject, GDPRCategory::SUBJECTS>;
WebRequestOptions PostSubjectRequestOptions(const std::string& subjectId);

using PostConsentRequest = IubendaHTTPRequestPost<PostConsentResult, GDPRCategory::CONSENT>;
WebRequestOptions PostConsentRequestOptions(const std::string& subjectId,
                                            std::vector<LegalNotice> legalNotices,
                                            Consent::Preferences preferences);

using GetSubjectRequest = IubendaHTTPRequestGet<GetSubject, GDPRCategory::SUBJECTS>;
WebRequestOptions GetSubjectRequestOptions(const std::optional<std::string>& subjectId);

using GetConsentRequest = IubendaHTTPRequestGet<Consent, GDPRCategory::CONSENT>;
WebRequestOptions GetConsentRequestOptions(const std::optional<std::string>& subjectId,
                                           std::optional<int> limit);

using GetLegalNoticeRequest = IubendaHTTPRequestGet<LegalNotice, GDPRCategory::LEGAL_NOTICES>;
WebRequestOptions GetLegalNoticeRequestOptions(std::optional<LegalNoticeIdentifier> identifier,
                                               std::optional<int> limit,
                                               const std::optional<std::string>& language);

}  // namespace Jorvane
