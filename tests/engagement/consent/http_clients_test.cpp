/*
 * Runs the location and consent clients against a real HTTP server on the loopback address and
 * checks what goes over the wire. The fixture reroutes local addresses to that server, which
 * records each request and replies with the status and body the test has set. Requests arrive on
 * the server's threads while the test runs frames, so a mutex guards what the two share. A test
 * sets an answer, finishes a call and then compares the recorded requests.
 */
#include <mutex>
#include <thread>

#include "core/settings/framework_settings.h"
#include "engagement/consent/geo_location_controller.h"
#include "engagement/consent/iubenda/iubenda_manager.h"
#include "platform/desktop/curl_transport.h"
#include "platform/formats/strings.h"
#include "platform/sdk/registry.h"
#include "support/engine_fixture.h"
#include "support/loopback.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

// Sends what is addressed to "local://NAME/…" over the wire instead, to "/NAME/…" on a port.
struct ToLoopback final : sdk::WebTransport {
  explicit ToLoopback(int port) : root(fmt::format("http://127.0.0.1:{}/", port)) {}

  Task<sdk::WebResponse> Send(sdk::WebRequest request) override {
    request.url = ReplaceAll(request.url, "local://", root);
    return curl.Send(std::move(request));
  }

  std::string root;
  desktop::CurlTransport curl;
};

struct HttpClientsTest : EngineTest {
  HttpClientsTest() {
    // Keeps curl from sending loopback requests through a proxy set in the environment.
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      received.push_back(request);
      response.status = status;
      response.body = body;
    };
    // With a limit of one request, the server closes each connection instead of keeping a thread
    // waiting on it. The handlers are set before listening begins.
    server.set_keep_alive_max_count(1).Get(".*", handler).Post(".*", handler);
    listening.emplace(server);

    auto web = std::make_shared<sdk::Web>();
    // The port is known only once the server listens, so the route is added after that.
    web->Route("local", std::make_shared<ToLoopback>(listening->port));
    sdk::Provide<sdk::Web>(web);
    // "abc" is the identifier that the expected requests below carry as their subject.
    client.Initialize("abc");
  }

  void AnswerWith(int newStatus, std::string newBody) {
    const std::scoped_lock lock(mutex);
    status = newStatus;
    body = std::move(newBody);
  }

  // The network runs on the real clock, so frames have to take real time.
  template <typename T>
  T Finish(const Task<T>& task) {
    // Frames drive the task forward, and the short sleep gives the network threads real time to
    // work between them.
    while (!task.IsDone()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      RunFrames();
    }
    return task.Result();
  }

  std::vector<std::string> RequestLines() {
    // Builds the lines under the lock, because the handler may append to the same vector from
    // another thread.
    const std::scoped_lock lock(mutex);
    std::vector<std::string> lines;
    for (const auto& request : received) lines.push_back(request.method + " " + request.target);
    return lines;
  }

  IubendaManager& client = IubendaManager::instance();
  std::mutex mutex;
  int status = 200;
  std::string body = "{}";
  std::vector<httplib::Request> received;
  httplib::Server server;
  // Declared last, so it is destroyed first, before the server and the mutex, status and body that
  // the handler uses.
  std::optional<Listening> listening;
};

TEST_F(HttpClientsTest, GeolocationAsksWithItsKeyAndNeverLogsIt) {
  auto& geo = JV_GeoLocationController::instance();
  const std::string& key = JV_FrameworkSettings::Get().geolocationApiKey;
  ExpectError("503");
  // The body names a country, but the 503 makes the lookup fail. The service still becomes ready,
  // only without a location.
  AnswerWith(503, R"({"country_code": "DE"})");
  Finish(geo.InitializeService());
  EXPECT_TRUE(geo.IsReady());
  EXPECT_FALSE(geo.GeoData().IsLocated);

  AnswerWith(200, R"({"ip": "192.0.2.1", "country_code": "DE", "region": "Bavaria"})");
  Finish(geo.StartLocatingTask({}, 0));
  EXPECT_TRUE(geo.GeoData().IsEuropean());
  EXPECT_EQ(geo.GeoData().Region, "Bavaria");
  // The key travels in the address itself, which is why the log is searched for it next.
  EXPECT_EQ(RequestLines().back(), "GET /geolocation/json/?key=" + key);
  EXPECT_EQ(CountLogged(key), 0);
}

TEST_F(HttpClientsTest, TheConsentClientSpeaksTheServicesProtocol) {
  std::optional<std::string> id;
  AnswerWith(200, R"({"id": "c1"})");
  Finish(client.RegisterUser());
  EXPECT_TRUE(Finish(client.GiveConsent([&](const auto& result) { id = result.value().id; })));
  EXPECT_EQ(id, "c1");
  EXPECT_TRUE(Finish(client.WithdrawConsent()));
  // From here on the client asks for lists, so the answer changes from an object to an empty
  // array.
  AnswerWith(200, "[]");
  Finish(client.GetConsent({}));
  Finish(client.FetchUserPreferences());
  Finish(client.FetchLegalNotices());

  // An assertion and not an expectation, since the indexes used below rely on these requests
  // having arrived. A single fetch of the legal notices accounts for the last three, one for each
  // document.
  ASSERT_THAT(
      RequestLines(),
      ElementsAre("POST /consent/subjects", "POST /consent/consent", "POST /consent/consent",
                  "GET /consent/consent?subject_id=abc&limit=1", "GET /consent/subjects?id=abc",
                  "GET /consent/legal_notices?identifier=privacy_policy&limit=1&language=en",
                  "GET /consent/legal_notices?identifier=cookie_policy&limit=1&language=en",
                  "GET /consent/legal_notices?identifier=term&limit=1&language=en"));
  // Bodies are compared as text, so the order of the fields and the explicit nulls are part of the
  // check.
  const std::string subject =
      R"({"id":"abc","email":"abc@players.spades.example","first_name":null,"last_name":null,)"
      R"("full_name":null,"verified":false,"owner_id":null})";
  const std::string consent =
      R"({"id":null,"owner":null,"source":null,"subject":)" + subject +
      R"(,"preferences":{"general":true},"legal_notices":[],"ip_address":null})";
  EXPECT_EQ(received[0].body, subject);
  EXPECT_EQ(received[1].body, consent);
  // The word "true" occurs once in the expected consent, as the general preference, so replacing
  // it yields exactly the withdrawal.
  EXPECT_EQ(received[2].body, ReplaceAll(consent, "true", "false"));
  EXPECT_EQ(received[1].get_header_value("Content-Type"), "application/json");
  for (const auto& request : received) {
    EXPECT_EQ(request.get_header_value("ApiKey"), client.config().ApiKey);
  }
  EXPECT_EQ(CountLogged(client.config().ApiKey), 0);
}

TEST_F(HttpClientsTest, AnErrorStatusFailsAPostButAnUnreadableAnswerDoesNot) {
  std::vector<bool> answers;
  // Notes whether the callback received a value or an error.
  const auto note = [&](const auto& result) { answers.push_back(result.has_value()); };
  ExpectError("500");
  AnswerWith(500, "{}");
  EXPECT_FALSE(Finish(client.GiveConsent(note)));
  ExpectError("parse error");
  // The status is a success, so the post counts as done although its body cannot be parsed. The
  // callback is not called for it, which leaves only the first answer in the list.
  AnswerWith(200, "thanks");
  EXPECT_TRUE(Finish(client.GiveConsent(note)));
  EXPECT_THAT(answers, ElementsAre(false));
}

}  // namespace
}  // namespace Jorvane
