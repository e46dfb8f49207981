/*
 * Runs the curl transport against a real HTTP server on the loopback address. Send returns a task,
 * and Finish runs frames with short sleeps between them until that task is done. The tests cover
 * parallel requests, a timeout, failures, redirects and certificates.
 */
#include "platform/desktop/curl_transport.h"

#include <future>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

#include "platform/formats/files.h"
#include "support/engine_fixture.h"
#include "support/loopback.h"

namespace Jorvane::desktop {
namespace {

using testing::HasSubstr;

struct CurlTransportTest : EngineTest {
  CurlTransportTest() {
    // curl honours this variable, so a proxy set in the environment does not get between the tests
    // and their server.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    server.set_keep_alive_max_count(1);
    server.Get("/hello", [](const auto&, auto& response) { response.body = "hello"; });
    server.Post("/echo", [](const auto& request, auto& response) {
      response.body = request.get_header_value("ApiKey") + request.body;
    });
    server.Get("/moved", [](const auto& request, auto& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    // A promise gives out its future once, so a test may ask for this path only once.
    server.Get("/stuck", [this](const auto&, auto&) { released.get_future().wait(); });
    listening.emplace(server);
  }
  // Has to happen before the members are destroyed: the handler of /stuck blocks a server thread
  // until then, even after the client has timed out.
  ~CurlTransportTest() override { released.set_value(); }

  std::string At(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}/{}", listening->port, path);
  }

  // The network runs on the real clock, so frames have to take real time.
  sdk::WebResponse Finish(const Task<sdk::WebResponse>& task) {
    while (!task.IsDone()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames();
    }
    return task.Result();
  }
  sdk::WebResponse Fetch(sdk::WebRequest request) { return Finish(curl.Send(std::move(request))); }

  std::promise<void> released;
  httplib::Server server;
  std::optional<Listening> listening;
  CurlTransport curl;
};

TEST_F(CurlTransportTest, CarriesSeveralRequestsAtOnceAndTimesOutTheOneThatIsStuck) {
  const auto stuck = curl.Send({.url = At("stuck"), .timeout = 1});
  // The explicit length keeps the zero byte, at which a plain literal would end the text. The echo
  // is then six bytes long.
  const std::string body("a\0b", 3);
  EXPECT_EQ(Fetch({At("echo"), "POST", {{"ApiKey", "key"}}, body}).body, "key" + body);
  EXPECT_TRUE(Fetch({.url = At("hello")}).Succeeded());
  EXPECT_EQ(Finish(stuck).error, "Request timeout");
}

TEST_F(CurlTransportTest, AnErrorStatusAndARefusedConnectionAreFailures) {
  const sdk::WebResponse missing = Fetch({.url = At("missing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.Succeeded());
  // A line break in a header value would start a second header, so the request has to fail.
  EXPECT_FALSE(Fetch({At("echo"), "POST", {{"ApiKey", "a\r\nEvil: b"}}}).Succeeded());

  // Built before the reset, because At reads the port from `listening`.
  const std::string url = At("hello");
  listening.reset();
  const sdk::WebResponse refused = Fetch({.url = url});
  EXPECT_EQ(refused.status, 0);
  EXPECT_THAT(refused.error, HasSubstr("connect"));
}

TEST_F(CurlTransportTest, ARedirectLeadsNeitherToAnotherProtocolNorAwayWithAKey) {
  EXPECT_EQ(Fetch({.url = At("moved?to=/hello")}).body, "hello");
  // The same redirect that was just followed fails once the request carries a key, even though it
  // stays on the same server.
  EXPECT_FALSE(Fetch({At("moved?to=/hello"), "GET", {{"ApiKey", "key"}}}).Succeeded());

  // The file really exists, so a failure below comes from the protocol and not from a missing
  // file.
  WriteFileAtomically(Scratch("private"), "private");
  const std::string file = "file://" + Scratch("private").string();
  for (const std::string& url : {file, At("moved?to=" + file)}) {
    EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("protocol")) << url;
  }
}

TEST_F(CurlTransportTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Valid from now for an hour, so its dates are no reason to refuse it. It is signed with its own
  // key, which leaves no authority behind it.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer impostor(certificate.get(), key.get());
  const Listening secure(impostor);
  EXPECT_THAT(Fetch({.url = fmt::format("https://127.0.0.1:{}/", secure.port)}).error,
              HasSubstr("certificate"));
}

}  // namespace
}  // namespace Jorvane::desktop
