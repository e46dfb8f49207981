/*
 * Exercises a backend that answers service calls from local folders. It looks files up in an
 * overlay before the shipped ones, logs calls, keeps state per service and serves local web
 * addresses. Calls return tasks that are finished only after frames have run, so a test starts
 * them, advances time and then awaits the result. CallsTo gives the logged calls of one service.
 */
#include "platform/local/backend.h"

#include "platform/local/local_web.h"
#include "platform/sdk/service_error.h"
#include "support/backend_fixture.h"

namespace Jorvane::local {
namespace {

using testing::ElementsAre;

struct BackendFrameTest : BackendTest {
  void Ship(std::string_view path, std::string_view content) {
    WriteFileAtomically(Scratch("shipped") / path, content);
  }

  // Has to be declared before backend, whose initializer uses it, since members are initialized in
  // the order of their declaration.
  const std::filesystem::path state = DataFolder() / "backend";
  const std::shared_ptr<Backend> backend =
      std::make_shared<Backend>(Backend::Folders{Scratch("shipped"), Scratch("overlay"), state});
};

TEST_F(BackendFrameTest, TheOverlayWinsFileByFileAndNoPathLeadsOut) {
  Ship("docs/a.json", R"({"x": 1, "y": 1})");
  Ship("docs/b.json", "shipped");
  Serve("docs/a.json", R"({"y": 2})");
  Serve("docs/c.json", "{");

  // ReadJson takes the overlay's file alone, while ReadMergedJson keeps x from the shipped one and
  // lets the overlay replace y.
  EXPECT_EQ(JsonText(backend->ReadJson("docs/a.json")), R"({"y":2})");
  EXPECT_EQ(JsonText(backend->ReadMergedJson("docs/a.json")), R"({"x":1,"y":2})");
  EXPECT_EQ(backend->Read("docs/b.json"), "shipped");
  EXPECT_THROW(backend->ReadJson("docs/c.json"), sdk::ServiceError);
  EXPECT_THAT(backend->List("docs"), ElementsAre("a.json", "b.json", "c.json"));

  // The first and the last path lead to a file that exists, so they must be refused for their
  // form: one climbs out of the folder, the other is absolute. The second names a folder.
  for (const std::string& path : {std::string("../shipped/docs/b.json"), std::string("docs"),
                                  (Scratch("shipped") / "docs/b.json").string()}) {
    EXPECT_EQ(backend->Find(path), std::nullopt) << path;
  }
}

TEST_F(BackendFrameTest, ACallAnswersLaterAndSuffersOnlyItsOwnFault) {
  Serve("faults.json", R"({"slow": {"delay": 2}, "down": {"fail": true}, "mute": {"hang": true}})");
  const auto call = [&](const char* service) { return backend->RoundTrip(service, "Get", 7); };
  const Task<> sound = call("sound"), slow = call("slow"), down = call("down"), mute = call("mute");
  EXPECT_FALSE(sound.IsDone() || down.IsDone());

  RunFrames();
  // With a limit of 0 the answer has to be there already.
  EXPECT_NO_THROW(Await(sound, 0));
  EXPECT_THROW(Await(down, 0), sdk::ServiceError);
  // Together with the frames above this stays just short of the two-second delay.
  RunFor(1.9);
  EXPECT_FALSE(slow.IsDone());
  RunFor(60);
  EXPECT_NO_THROW(Await(slow, 0));
  EXPECT_FALSE(mute.IsDone());
  EXPECT_EQ(JsonText(CallsTo("slow").at(0)), R"({"service":"slow","call":"Get","args":7})");
}

TEST_F(BackendFrameTest, OfflineNothingLeavesAndNoAnswerArrives) {
  // This call is logged before the device goes offline. The later ones are not, so the log ends
  // with one entry.
  const Task<> underWay = backend->RoundTrip("service", "First", {});
  Device().online = false;
  EXPECT_THROW(Await(underWay), sdk::ServiceError);
  EXPECT_THROW(Await(backend->RoundTrip("service", "Second", {})), sdk::ServiceError);
  EXPECT_FALSE(backend->Post("service", "Third", {}));
  EXPECT_NO_THROW(Await(backend->Respond("service")));
  EXPECT_EQ(CallsTo("service").size(), 1);
}

TEST_F(BackendFrameTest, TheCallLogIsRotatedAtAMegabyte) {
  // Three entries of 300,000 characters fit into 1,048,576 bytes, and a fourth does not. The older
  // three move to calls.1.jsonl, and CallsTo finds the two in the current log.
  for (int i = 0; i < 5; ++i) backend->Record("service", "Big", std::string(300'000, 'x'));
  EXPECT_EQ(CallsTo("service").size(), 2);
  EXPECT_LE(file_size(state / "calls.1.jsonl"), 1 << 20);
}

TEST_F(BackendFrameTest, StateIsKeptAndADamagedOneStartsAfresh) {
  backend->SaveState("service", std::vector{1, 2});
  EXPECT_THAT(backend->LoadState<std::vector<int>>("service"), ElementsAre(1, 2));
  // Text that breaks off makes loading return an empty value and removes the file.
  WriteFileAtomically(state / "service.json", "[1,");
  EXPECT_THAT(backend->LoadState<std::vector<int>>("service"), ElementsAre());
  EXPECT_FALSE(exists(state / "service.json"));
}

TEST_F(BackendFrameTest, ALocalAddressReachesItsServiceAndNoKeyIsRecorded) {
  LocalWeb web(backend);
  web.Serve("echo", [](const sdk::WebRequest& request, const Url& url) {
    // With no query, at(0) throws, and the caller gets the status 500 expected below.
    return sdk::WebResponse::Answer(200, url.path + url.query.at(0).second + request.Header("Key"));
  });
  // The query value %20 arrives as a space, hence "a/b secret". The log entry has the query and
  // the body but not the header.
  const sdk::WebRequest request{"local://echo/a/b?q=%20", "POST", {{"Key", "secret"}}, "[1]"};
  EXPECT_EQ(Await(web.Send(request)).body, "a/b secret");
  EXPECT_EQ(JsonText(CallsTo("echo").at(0)),
            R"({"service":"echo","call":"POST /a/b","args":{"query":{"q":" "},"body":[1]}})");

  EXPECT_EQ(Await(web.Send({.url = "local://echo/no-query"})).status, 500);
  EXPECT_FALSE(Await(web.Send({.url = "local://nobody"})).Succeeded());
}

}  // namespace
}  // namespace Jorvane::local
