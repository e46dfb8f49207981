/*
 * Follows the debug console from its creation until the list of developer devices is read, and
 * checks on which devices it then opens. The fixture builds the dialog canvas and keeps its
 * console. A test first serves a list with ListDevices, if it needs one, and then calls
 * StartFirestore, because the list is read during that call. From then on the console either opens
 * and goes on collecting log lines, or stays closed and stops listening.
 */
#include "screens/debug/debug_manager.h"

#include <cctype>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "engagement/firebase/auth_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "screens/debug/debug_log_tab.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "support/backend_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// The console of the dialog canvas, on a device whose developer list is served, in a release build.
class DebugManagerTest : public BackendTest {
 protected:
  // The flags and the device list are static and outlive a single test, so they are reset before
  // the canvas is made. Otherwise a list or a build flag set by one test could decide the outcome
  // of the next.
  DebugManagerTest() {
    Debug::isDebugBuild = false;
    Debug::IsDeveloperDevice = false;
    DebugManager::developerDevices.clear();
    UserData::InitUserData();
    Await(JV_LocalizationController::instance().InitializeService());
    console = *Instantiate(DialogCanvasTemplate, SceneObject::World())
                   .Require<DialogCanvas>()
                   .debugController;
  }

  void ListDevices(std::string_view ids) {
    // The ids are the text of a JSON array, brackets included. The doubled braces come out as
    // single ones, so ["another"] is served as {"device_ids": ["another"]}.
    Serve("firestore/devices/dev_devices.json", fmt::format(R"({{"device_ids": {}}})", ids));
  }

  // Firestore becomes usable, and the console reads the list.
  void StartFirestore() {
    // Each service is awaited before the next one starts, with Firestore last. The extra second
    // gives the console time to read the list.
    Await(JV_RemoteConfigController::instance().InitializeService());
    Await(JV_FirebaseAuthController::instance().InitializeService());
    Await(JV_FirestoreController::instance().InitializeService());
    RunFor(1);
  }

  bool Open() const { return console->parent->IsActive(); }

  // Log lines reach the console on the next frame.
  bool PageHolds(std::string_view part) {
    RunFrames();
    return console->debugTab->sb.ToString().find(part) != std::string::npos;
  }

  Ref<DebugManager> console;
};

TEST_F(DebugManagerTest, OnlyAnIdListedExactlyMakesADeveloperDevice) {
  const std::string id = DebugManager::deviceUniqueIdentifier;
  ASSERT_FALSE(id.empty());
  std::string upper = id;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // An id without lower-case letters would equal its upper-case copy, and the check of letter case
  // below would prove nothing.
  ASSERT_NE(upper, id);

  DebugManager::developerDevices = {"another", id};
  EXPECT_TRUE(DebugManager::IsDeveloperDevice());
  DebugManager::developerDevices = {upper};
  EXPECT_FALSE(DebugManager::IsDeveloperDevice());
  DebugManager::developerDevices = {};
  EXPECT_FALSE(DebugManager::IsDeveloperDevice());
}

TEST_F(DebugManagerTest, AListedDeviceOpensTheConsoleOnceTheListIsRead) {
  ListDevices(fmt::format(R"(["another", "{}"])", DebugManager::deviceUniqueIdentifier));
  // Until the list is read the console is in its preload state: closed, but already collecting log
  // lines.
  EXPECT_TRUE(Debug::debugManagerPreload);
  EXPECT_FALSE(Open());
  StartFirestore();
  EXPECT_FALSE(Debug::debugManagerPreload);
  EXPECT_TRUE(DebugManager::IsDebugActive());
  EXPECT_TRUE(Open());

  // It goes on listening, and asks for the instance id only once however often it opens.
  Debug::Log("After the list");
  EXPECT_TRUE(PageHolds("After the list"));
  console->Close();
  RunFor(1);
  EXPECT_FALSE(Open());
  DialogCanvasController::OnDebugEasterEggClicked();
  RunFor(1);
  EXPECT_TRUE(Open());
  // The console has opened twice by now, once by itself and once by request, yet the line was
  // logged a single time.
  EXPECT_EQ(CountLogged("PWK InstanceID:"), 1);
}

TEST_F(DebugManagerTest, AnUnlistedDeviceStopsListeningOnceTheListIsRead) {
  ListDevices(R"(["another"])");
  Debug::Log("Before the list");
  // Even an unlisted device collects lines at first, because the console can't know the answer
  // before the list is read.
  EXPECT_TRUE(PageHolds("Before the list"));
  StartFirestore();
  EXPECT_FALSE(DebugManager::IsDebugActive());
  EXPECT_FALSE(Open());

  Debug::Log("After the list");
  EXPECT_FALSE(PageHolds("After the list"));
  DialogCanvasController::OnDebugEasterEggClicked();
  RunFor(1);
  EXPECT_FALSE(Open());
}

TEST_F(DebugManagerTest, AListWithSomethingButTextsIsNoList) {
  // The device's own id is in the list, so it is the number beside it that makes the whole list be
  // dropped, not just the one bad element.
  ListDevices(fmt::format(R"(["{}", 7])", DebugManager::deviceUniqueIdentifier));
  StartFirestore();
  EXPECT_TRUE(DebugManager::developerDevices.empty());
  EXPECT_FALSE(Open());
}

TEST_F(DebugManagerTest, ADevelopmentBuildOpensItOnAnUnlistedDevice) {
  // Set after the console was created and before the list is read, so the flag has to count at
  // that later moment. The test serves no list of its own.
  Debug::isDebugBuild = true;
  StartFirestore();
  EXPECT_TRUE(Open());
  Debug::Log("After the list");
  EXPECT_TRUE(PageHolds("After the list"));
}

}  // namespace
}  // namespace Jorvane
