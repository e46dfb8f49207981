/*
 * Runs web requests without blocking, by stepping curl's multi interface from frame to frame.
 * `Send` builds a `Transfer`, which sets up one easy handle and adds it to the shared `Pool`.
 * Whichever request polls the pool moves all transfers on, and each result is written through a
 * pointer into the transfer that it belongs to. Every transfer shares ownership of the pool, which
 * therefore outlives them even if the transport goes first.
 */
#include "platform/desktop/curl_transport.h"

#include <optional>

#include <curl/curl.h>

#include "platform/engine/waits.h"

namespace Jorvane::desktop {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 10;
constexpr char kProtocols[] = "http,https";

template <auto release>
struct Releaser {
  void operator()(auto* handle) const { release(handle); }
};

}  // namespace

// The transfers under way, and the connections they share.
class CurlTransport::Pool {
 public:
  Pool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  ~Pool() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  // `outcome` is set by the `Poll` that sees the transfer end.
  void Add(CURL* easy, std::optional<CURLcode>& outcome) {
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &outcome);
    // Curl never reports the end of a handle it did not take, so a refusal is recorded at once;
    // otherwise the request would wait forever.
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
  }
  void Remove(CURL* easy) { curl_multi_remove_handle(multi_, easy); }

  void Poll() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* outcome = nullptr;
      // The message may be about another transfer than the one polling, so the handle's private
      // pointer leads to the right outcome.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &outcome);
      *static_cast<std::optional<CURLcode>*>(outcome) = message->data.result;
    }
  }

 private:
  CURLM* multi_;
};

// One request, from the moment it is sent. Destroying it calls the request off.
class CurlTransport::Transfer {
 public:
  // Curl is given the addresses of `body_` and `outcome_`, so a transfer must stay where it was
  // built.
  Transfer(std::shared_ptr<Pool> pool, const sdk::WebRequest& request) : pool_(std::move(pool)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, long{request.headers.empty()});
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // In seconds. Zero means no limit to curl, and a negative value becomes zero.
    Set(CURLOPT_TIMEOUT, long{std::max(request.timeout, 0)});
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_WRITEFUNCTION, Receive);
    Set(CURLOPT_WRITEDATA, &body_);
    SetMethodAndBody(request);
    if (SetHeaders(request)) {
      pool_->Add(easy_.get(), outcome_);
    } else {
      outcome_ = CURLE_BAD_FUNCTION_ARGUMENT;
    }
  }
  // Runs before the members are destroyed, so the handle has left the pool by the time it is
  // cleaned up.
  ~Transfer() { pool_->Remove(easy_.get()); }

  // Moves every transfer on, and tells whether this one has ended.
  bool Poll() {
    // Another transfer's poll may already have set the outcome.
    if (!outcome_) pool_->Poll();
    return outcome_.has_value();
  }

  sdk::WebResponse TakeResponse() {
    const CURLcode outcome = outcome_.value();
    if (outcome == CURLE_OPERATION_TIMEDOUT) return sdk::WebResponse::TimedOut();
    if (outcome != CURLE_OK) return sdk::WebResponse::Failure(curl_easy_strerror(outcome));
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    auto response = sdk::WebResponse::Answer(static_cast<int>(status), std::move(body_));
    // An unfollowed redirect is a success to curl, so a 302 gets its error here.
    if (status / 100 == 3) response.error = "The redirect was not followed";
    return response;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes curl abort the transfer, so a body over 64 MiB fails
    // rather than arriving cut short.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  // `curl_easy_setopt` is variadic and converts nothing: callers must pass the exact type that the
  // option reads, such as `long` or `curl_off_t`.
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void SetMethodAndBody(const sdk::WebRequest& request) {
    const bool posts = request.method == "POST" || !request.body.empty();
    if (posts) {
      // The size must come before the copy, which reads that many bytes; without it, the body
      // would end at its first zero byte.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    // A PUT with a body is set up as a post and a DELETE without one as a get, and then only the
    // verb is replaced.
    if (request.method != (posts ? "POST" : "GET")) {
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
  }

  // False for a header with a line break, which would add headers of its own.
  bool SetHeaders(const sdk::WebRequest& request) {
    for (const auto& [name, value] : request.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
    return true;
  }

  std::shared_ptr<Pool> pool_;
  // Declared before `easy_` and so destroyed after it, because curl uses the list without copying
  // it.
  std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> headers_;
  std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> easy_{curl_easy_init()};
  std::string body_;
  std::optional<CURLcode> outcome_;
};

CurlTransport::CurlTransport() : pool_(std::make_shared<Pool>()) {}

Task<sdk::WebResponse> CurlTransport::Send(sdk::WebRequest request) {
  Transfer transfer(pool_, request);
  // Waits before the first poll, so even a request refused in the constructor answers a frame
  // later.
  do {
    co_await NextFrame();
  } while (!transfer.Poll());
  co_return transfer.TakeResponse();
}

}  // namespace Jorvane::desktop
