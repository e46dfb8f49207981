/*
 * Checks the online probe and the escaping of text that goes into requests and mail links. The
 * probe runs against a backend whose delays come from a served fault file, so slow and offline
 * cases need no real network.
 */
#include "core/net/internet_connection.h"
#include "core/net/send_mail.h"
#include "core/net/web_request_utils.h"
#include "support/backend_fixture.h"

namespace Jorvane {
namespace {

using NetTest = BackendTest;
using InternetConnectionUtils::CheckInternetConnection;

TEST_F(NetTest, TheProbeFailsOfflineAndAfterItsTimeOut) {
  EXPECT_TRUE(Await(CheckInternetConnection(2)));
  EXPECT_EQ(CountLogged("InternetConnectionUtils : Online status: connected in 0.02"), 1);

  Serve("faults.json", R"({"probe": {"delay": 3}})");
  // A limit of -1 waits as long as it takes, so the delay of 3 seconds passes here and fails with
  // the limit of 2.
  EXPECT_TRUE(Await(CheckInternetConnection(-1)));
  EXPECT_FALSE(Await(CheckInternetConnection(2)));
  EXPECT_EQ(CountLogged("[Warning]: Online status: Request timeout in 2.0"), 1);

  Device().online = false;
  // Offline the answer comes at once, even without a limit.
  EXPECT_FALSE(Await(CheckInternetConnection(-1), 0.1));
}

TEST_F(NetTest, ValuesCannotAddFieldsToARequestOrAMail) {
  WebRequestOptions options{.requestParameters = {{"id", "a&admin=1"}, {"limit", "10"}},
                            .formData = {{"name", "é #"}, {"empty", ""}}};
  auto request = WebRequestUtils::CreateRequest(RequestType::POST, "local://x/y", options);
  EXPECT_EQ(request.url, "local://x/y?id=a%26admin%3D1&limit=10");
  EXPECT_EQ(Url::Parse(request.url).query, options.requestParameters);
  // The empty field is left out, and é becomes its two UTF-8 bytes.
  EXPECT_EQ(request.body, "name=%C3%A9%20%23");

  options.jsonData = "{}";
  request = WebRequestUtils::CreateRequest(RequestType::POST, "local://x/y", options);
  // JSON takes the place of the form data, which is still set in the options.
  EXPECT_EQ(request.body, "{}");
  EXPECT_EQ(request.Header("content-type"), "application/json");

  SendMailCrossPlatform::SendEmail("a@b.example?bcc=c", "1 + 1", "x\n&y");
  EXPECT_EQ(Device().openedUrls.at(0),
            "mailto:a@b.example%3Fbcc%3Dc?subject=1%20%2B%201&body=x%0A%26y");
}

}  // namespace
}  // namespace Jorvane
