/*
 * Follows bundles from a request through the download queue to the device. A request is first
 * accepted or refused; if accepted, its callback comes once its group is finished or dropped, with
 * the bundles that the group itself had to fetch. Groups wait for one another unless
 * StartAllDownloads is called. The tests run frames to move transfers on, and read the callbacks'
 * results from the fixture's answers.
 */
#include "content/downloads/remote_bundle_manager.h"

#include <gmock/gmock.h>

#include "support/backend_fixture.h"
#include "support/bundles.h"

namespace Jorvane {
namespace {

using namespace RemoteBundleManager;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteBundleTest : public BackendTest {
 protected:
  // What each request's callback was given, by request.
  struct Answers {
    // The callback keeps a pointer to this object, which must therefore outlive the request, but
    // its own copy of the name. A second answer under the same name replaces the first.
    DownloadsCompleted For(const std::string& name) {
      return [this, name](const RemoteBundles& bundles) { given[name] = bundles; };
    }
    // A missing name means that the callback has not come, an empty list that it came with nothing
    // fetched. Indexing with [] would add the name, so use contains or at where that difference
    // matters.
    std::map<std::string, RemoteBundles> given;
  };

  // Each call makes a new object, and the matchers compare pointers, so a test must hold on to the
  // bundle it requested.
  static std::shared_ptr<RemoteBundle> Bundle(std::string_view name, std::string_view theme) {
    return std::make_shared<RemoteBundle>(name, theme);
  }
  // The file that storage serves for `file`, such as "backgrounds.ruby_md".
  void ServeInStorage(const std::string& file, std::string_view bytes) const {
    Serve("storage/assetbundles/android/" + file, bytes);
  }
  static std::string Shipped(const std::string& file) {
    return ReadFile(CurrentHost().packageFolder / "backend/storage/assetbundles/android" / file);
  }
  // Waits only for the answer whether the request was accepted, not for the transfer: true may
  // mean that the bundle is still downloading.
  bool Request(const RemoteBundles& bundles, DownloadsCompleted callback) {
    return Await(RequestDownloads(bundles, std::move(callback)));
  }
  // Neither the file nor anything half written lies in the bundles' folder.
  static void ExpectNothingOnDisk(const std::string& file) {
    EXPECT_FALSE(exists(DownloadPath(file))) << file;
    EXPECT_FALSE(exists(DownloadPath(file + ".tmp"))) << file;
  }

  Answers answers;
};

TEST_F(RemoteBundleTest, ABundleArrivesOverFramesWithItsProgress) {
  const auto ruby = Bundle("Backgrounds", "Ruby");
  EXPECT_EQ(ruby->reference, "assetbundles/android/backgrounds.ruby_md");
  EXPECT_EQ(ruby->Fullname(), "backgrounds.ruby");
  // Names are put in lower case. This bundle's file has no _md at its end but the thumbnail's has,
  // so a name that merely starts with sndbackground does not decide it.
  EXPECT_EQ(Bundle("SndBackground", "Meadow")->FileName(), "sndbackground.meadow");
  EXPECT_EQ(Bundle("sndbackground_thumbnail_meadow", "default")->FileName(),
            "sndbackground_thumbnail_meadow.default_md");
  EXPECT_EQ(ProgressInfo(), "0B / 0B");

  ASSERT_TRUE(Request({ruby}, answers.For("ruby")));
  EXPECT_TRUE(ruby->IsDownloading());
  std::vector<float> seen;
  while (ruby->IsDownloading()) {
    RunFrames();
    // The last pass of the loop ends the transfer. Asking again keeps out a reading from after the
    // end, when progress falls back to 0 and the list would no longer be sorted.
    if (ruby->IsDownloading()) seen.push_back(Progress());
  }
  EXPECT_GT(std::ranges::count_if(seen, [](float p) { return p > 0 && p < 1; }), 5);
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  EXPECT_EQ(ruby->Status, DownloadStatus::Downloaded);
  EXPECT_EQ(ReadFile(DownloadPath("backgrounds.ruby_md")), Shipped("backgrounds.ruby_md"));
  EXPECT_THAT(answers.given["ruby"], ElementsAre(ruby));
  EXPECT_EQ(CountLogged("Download completed: backgrounds.ruby_md"), 1);

  // The finished group has left the queue.
  RunFrames();
  EXPECT_THAT(DownloadQueue(), IsEmpty());
  EXPECT_EQ(Progress(), 0);
}

TEST_F(RemoteBundleTest, TheProgressTextNamesBothSums) {
  ServeInStorage("backgrounds.ruby_md", Shipped("backgrounds.ruby_md"));
  // At this speed the whole file takes about 1.6 seconds, so half a second ends in the middle of
  // the transfer.
  Serve("storage.json", R"({"bytesPerSecond": 600000})");
  const auto ruby = Bundle("backgrounds", "ruby");
  ASSERT_TRUE(Request({ruby}, {}));
  RunFor(0.5);
  // 948000 bytes, of which 29 frames at 600000 a second have come: the first frame went to asking.
  EXPECT_EQ(ProgressInfo(), "283.2Kb / 925.8Kb");
  // 29 frames of 10000 bytes are 290000, and 290000 / 948000 is 0.306. In the text a Kb is 1024
  // bytes: 290000 / 1024 is 283.2.
  EXPECT_NEAR(Progress(), 0.306, 0.001);
}

TEST_F(RemoteBundleTest, WhatIsOnTheDeviceCallsBackAtOnceEvenOffline) {
  Device().online = false;
  const auto shipped = Bundle("backgrounds", "default");
  Download("backgrounds.walnut_md");
  const auto downloaded = Bundle("backgrounds", "walnut");
  EXPECT_EQ(shipped->localFileAB.internalFileLocation, InternalFileLocation::StreamingAssets);

  // The null entry is skipped. Nothing is left to fetch, so the callback has already come when
  // Request returns, with an empty list; at would throw if it had not.
  EXPECT_TRUE(Request({shipped, nullptr, downloaded}, answers.For("both")));
  EXPECT_THAT(answers.given.at("both"), IsEmpty());
  bool called = false;
  Await(shipped->Download([&] { called = true; }));
  EXPECT_TRUE(called);
  EXPECT_EQ(shipped->Status, DownloadStatus::Downloaded);
  EXPECT_THAT(CallsTo("storage"), IsEmpty());
}

TEST_F(RemoteBundleTest, OfflineAMissingBundleIsRefusedAndNothingIsQueued) {
  Device().online = false;
  EXPECT_FALSE(Request({Bundle("backgrounds", "ruby")}, answers.For("ruby")));
  // Gives a late callback time to show itself: a refused request must never call back.
  RunFor(1);
  EXPECT_FALSE(answers.given.contains("ruby"));
  EXPECT_THAT(DownloadQueue(), IsEmpty());
}

// A transfer that fails, or a file that does not read as a bundle, leaves nothing under the file's
// name, calls back, and lets the next request fetch the bundle again.
TEST_F(RemoteBundleTest, AFailedDownloadLeavesNothingAndCanBeTriedAgain) {
  const std::string good = Shipped("backgrounds.ruby_md");
  // Each case expects two errors, its own cause in logged and then the general one. The what text
  // is also the name of the answer, so it must differ from case to case.
  const struct {
    const char* what;
    const char* faults;
    std::string served;
    bool cutOff;
    const char* logged;
  } cases[] = {
      {"storage down", R"({"storage": {"fail": true}})", good, false, "storage is unavailable"},
      {"damaged", "{}", good.substr(0, good.size() / 2), false,
       "The download of backgrounds.ruby_md is no bundle"},
      {"empty", "{}", "", false, "is no bundle"},
      {"cut off", "{}", good, true, "lost its connection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectError(c.logged);
    ExpectError("An exception occured during backgrounds.ruby download");
    Serve("faults.json", c.faults);
    ServeInStorage("backgrounds.ruby_md", c.served);
    const auto ruby = Bundle("backgrounds", "ruby");
    ASSERT_TRUE(Request({ruby}, answers.For(c.what)));
    // The connection may only drop once the transfer is running, as a request made offline would
    // be refused outright.
    RunFrames(10);
    if (c.cutOff) Device().online = false;
    ASSERT_TRUE(RunUntil([&] { return answers.given.contains(c.what); }));
    // The failed bundle is in the list too, so a callback alone does not prove success; the
    // bundle's status does.
    EXPECT_THAT(answers.given[c.what], ElementsAre(ruby));
    EXPECT_EQ(ruby->Status, DownloadStatus::Idle);
    ExpectNothingOnDisk("backgrounds.ruby_md");

    Serve("faults.json", "{}");
    ServeInStorage("backgrounds.ruby_md", good);
    Device().online = true;
    ASSERT_TRUE(Request({ruby}, answers.For("again")));
    // Waits for the bundle and not for the answer, because "again" is still there from the case
    // before.
    ASSERT_TRUE(RunUntil([&] { return ruby->IsDownloaded(); }));
    EXPECT_EQ(ruby->Status, DownloadStatus::Downloaded);
    // With the file still on the device, the next case would be answered at once and fetch
    // nothing. The frames after it let the finished group leave the queue.
    std::filesystem::remove(DownloadPath("backgrounds.ruby_md"));
    RunFrames();
  }
}

TEST_F(RemoteBundleTest, AMissingObjectIsReportedAndTheGroupStillCompletes) {
  ExpectError("There is no object at assetbundles/android/backgrounds.nowhere_md");
  ExpectError("An exception occured during backgrounds.nowhere download");
  const auto nowhere = Bundle("backgrounds", "nowhere");
  const auto walnut = Bundle("backgrounds", "walnut");
  // The bundle that fails stands first, so walnut would not arrive if one failure ended the group.
  ASSERT_TRUE(Request({nowhere, walnut}, answers.For("both")));
  ASSERT_TRUE(RunUntil([&] { return answers.given.contains("both"); }));
  EXPECT_THAT(answers.given["both"], ElementsAre(nowhere, walnut));
  EXPECT_TRUE(walnut->IsDownloaded());
  EXPECT_FALSE(nowhere->IsDownloaded());
}

TEST_F(RemoteBundleTest, GroupsRunOneAtATimeUnlessAllAreStarted) {
  const auto ruby = Bundle("backgrounds", "ruby");
  const auto walnut = Bundle("backgrounds", "walnut");
  const auto royal = Bundle("cardbacks", "royal");
  ASSERT_TRUE(Request({ruby}, answers.For("first")));
  ASSERT_TRUE(Request({walnut}, answers.For("second")));
  // The running group counts as well: it stays in the queue until it is finished.
  EXPECT_EQ(DownloadQueue().size(), 2);
  EXPECT_THAT(DownloadingRemoteBundles(), ElementsAre(ruby));
  EXPECT_FALSE(walnut->IsDownloading());

  ASSERT_TRUE(RunUntil([&] { return answers.given.contains("first"); }));
  EXPECT_FALSE(answers.given.contains("second"));
  // The next group starts only on a frame after the first has called back.
  RunFrames();
  EXPECT_TRUE(walnut->IsDownloading());

  ASSERT_TRUE(Request({royal}, answers.For("third")));
  bool allDone = false;
  // Royal now runs beside walnut. This callback waits for all groups, and each group still gives
  // its own answer.
  StartAllDownloads([&] { allDone = true; });
  EXPECT_THAT(DownloadingRemoteBundles(), ElementsAre(walnut, royal));
  ASSERT_TRUE(RunUntil([&] { return allDone; }));
  EXPECT_TRUE(walnut->IsDownloaded() && royal->IsDownloaded());
  EXPECT_TRUE(answers.given.contains("second") && answers.given.contains("third"));
}

// A dropped group calls back with what it did not fetch, so that nobody waits for it for ever.
TEST_F(RemoteBundleTest, CancellingDropsOnlyTheGroupsThatWait) {
  const auto ruby = Bundle("backgrounds", "ruby");
  const auto walnut = Bundle("backgrounds", "walnut");
  const auto royal = Bundle("cardbacks", "royal");
  const auto sunrise = Bundle("cardbacks", "sunrise");
  ASSERT_TRUE(Request({ruby}, answers.For("running")));
  ASSERT_TRUE(Request({walnut}, answers.For("waiting")));
  ASSERT_TRUE(Request({royal, sunrise}, answers.For("emptied")));

  // Cancelling the bundles one by one empties the group, which then calls back with an empty list,
  // whereas walnut's group is dropped whole and hands walnut back.
  CancelDownload(royal);
  CancelDownload(sunrise);
  EXPECT_THAT(answers.given.at("emptied"), IsEmpty());
  CancelAllDownloads();
  EXPECT_THAT(answers.given.at("waiting"), ElementsAre(walnut));
  // What remains is ruby's group, which was already running and is left to finish.
  EXPECT_EQ(DownloadQueue().size(), 1);

  ASSERT_TRUE(RunUntil([&] { return answers.given.contains("running"); }));
  EXPECT_TRUE(ruby->IsDownloaded());
  EXPECT_FALSE(walnut->IsDownloaded() || royal->IsDownloaded());
}

TEST_F(RemoteBundleTest, ASecondRequestWaitsForTheRunningTransfer) {
  const auto ruby = Bundle("backgrounds", "ruby");
  ASSERT_TRUE(Request({ruby}, answers.For("first")));
  RunFrames(3);
  ASSERT_TRUE(Request({ruby}, answers.For("second")));
  // The second request adds no group, since its only bundle is already on its way. It still calls
  // back after the arrival, with an empty list, and storage is asked once.
  EXPECT_EQ(DownloadQueue().size(), 1);
  ASSERT_TRUE(RunUntil([&] { return answers.given.contains("second"); }));
  EXPECT_TRUE(ruby->IsDownloaded());
  EXPECT_THAT(answers.given.at("second"), IsEmpty());
  EXPECT_EQ(CallsTo("storage").size(), 1);
}

// As when the player taps a variant, then saves it with another before it has arrived.
TEST_F(RemoteBundleTest, ARequestThatMeetsARunningTransferWaitsForItAsWell) {
  const auto meadow = Bundle("sndbackground", "meadow");
  const auto royal = Bundle("cardbacks", "royal");
  ASSERT_TRUE(Request({meadow}, answers.For("tapped")));
  ASSERT_TRUE(Request({meadow, royal}, answers.For("saved")));
  StartAllDownloads();
  // Royal has to arrive before meadow, or the wait for meadow would go untested; the next check
  // makes sure of that.
  ASSERT_TRUE(RunUntil([&] { return royal->IsDownloaded(); }));
  EXPECT_FALSE(meadow->IsDownloaded());
  EXPECT_FALSE(answers.given.contains("saved"));

  ASSERT_TRUE(RunUntil([&] { return answers.given.contains("saved"); }));
  EXPECT_TRUE(meadow->IsDownloaded());
  // Only royal is listed, as meadow was fetched by the group of the first request.
  EXPECT_THAT(answers.given.at("saved"), ElementsAre(royal));
}

}  // namespace
}  // namespace Jorvane
