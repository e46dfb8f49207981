/*
 * Exercises sign-in, document storage and messaging through the Firebase controllers and SDK
 * classes, against answers served by the fixture. Most storage tests sign in first, because
 * Firestore refuses requests from a player who is not signed in. Restarting the services stands
 * for a new launch and shows what outlives one: the account, written documents and the fact that a
 * message was delivered.
 */
#include <gmock/gmock.h>

#include "engagement/firebase/auth_controller.h"
#include "engagement/firebase/dependencies_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "platform/engine/engine.h"
#include "platform/sdk/firebase_app.h"
#include "platform/sdk/firebase_messaging.h"
#include "platform/sdk/registry.h"
#include "support/backend_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

class FirebaseTest : public BackendTest {
 protected:
  void SignIn() { Await(auth.InitializeService()); }
  // Returns the document's fields as JSON text, which is "null" for a document that does not
  // exist.
  std::string Read(std::string path) {
    return JsonText(Await(sdk::DocumentReference(std::move(path)).GetSnapshotAsync()).Fields());
  }

  JV_FirebaseAuthController& auth = JV_FirebaseAuthController::instance();
  JV_FirestoreController& firestore = JV_FirestoreController::instance();
};

TEST_F(FirebaseTest, AMissingDependencyIsFatal) {
  struct Outdated : sdk::FirebaseApp {
    Task<sdk::DependencyStatus> CheckAndFixDependenciesAsync() override {
      co_return sdk::DependencyStatus::UnavailableUpdateRequired;
    }
  };
  // The replacement is provided before the controller initialises, since that is when it checks
  // the dependencies.
  sdk::Provide<sdk::FirebaseApp>(std::make_shared<Outdated>());
  UserData::InitUserData();
  ExpectError("Could not resolve all Firebase dependencies :  UnavailableUpdateRequired");
  JV_FirebaseDependenciesController::instance().InitializeService();
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(FirebaseTest, TheAccountOutlivesTheLaunchAndItsTokenIsNeverLogged) {
  SignIn();
  const std::string userId = auth.LoginTask.Result().userId;
  // Raising the event again without a change of user must not log a second sign-in, so the count
  // below stays at 1.
  sdk::Get<sdk::FirebaseAuth>().StateChanged.Raise();
  EXPECT_EQ(CountLogged("AuthStateChanged Signed in " + userId), 1);
  EXPECT_EQ(CountLogged("Login: succesfull"), 1);
  // Fetches the actual token and searches the log for it. Passing false asks for the current token
  // without forcing a refresh.
  EXPECT_EQ(CountLogged(Await(sdk::Get<sdk::FirebaseAuth>().TokenAsync(false))), 0);

  RestartServices();
  // With no network, the same user id can only come from the account kept on the device.
  Device().online = false;
  EXPECT_EQ(Await(sdk::Get<sdk::FirebaseAuth>().SignInAnonymouslyAsync()).userId, userId);
}

TEST_F(FirebaseTest, AfterAFailedSignInTheServiceIsUsableAndFirestoreRefuses) {
  Device().online = false;
  ExpectError("Firebase Login Exception : ");
  SignIn();
  // A failed sign-in does not hold up the service: it becomes ready, and the failure stays in the
  // login task, from which the message below is taken.
  EXPECT_TRUE(auth.IsReady());
  EXPECT_EQ(CountLogged("Login: succesfull"), 0);
  std::string message;
  EXPECT_FALSE(JV_FirebaseAuthController::LogTaskCompletion(auth.LoginTask, "Sign-in", message));
  EXPECT_THAT(message, testing::StartsWith("AuthError.NetworkRequestFailed: "));

  // The connection is back but nobody has signed in, so the read is still refused.
  Device().online = true;
  EXPECT_THROW(Read("devices/dev_devices"), sdk::ServiceError);
}

TEST_F(FirebaseTest, AnUploadReplacesTheWholeUserDocument) {
  SignIn();
  Await(firestore.UpdateUserData("ann", {{"first", 1}}));
  Await(firestore.UpdateUserData("ann", {{"second", 2}}));
  // The upload adds Date_Updated itself, so data that already has that key is rejected and the
  // stored document stays as it was.
  EXPECT_THROW(Await(firestore.UpdateUserData("ann", {{"Date_Updated", 3}})),
               std::invalid_argument);
  RestartServices();
  // The field "first" is gone, as the second upload replaced the document. The comparison ends at
  // the "T", which leaves the time of day open.
  EXPECT_THAT(Read("users/ann"),
              testing::StartsWith(R"({"second":2,"PWK_ID":"ann","Date_Updated":"2026-03-14T)"));
}

TEST_F(FirebaseTest, WritesMergeOverWhatIsServed) {
  SignIn();
  Serve("firestore/reports/a.json", R"({"kept": 1, "map": {"x": 1}})");
  const sdk::CollectionReference reports = firestore.Collection("reports");
  // A merge goes into nested maps, so "x" stays beside "y". The update that follows replaces the
  // whole "map" field and leaves only "z".
  Await(reports.Document("a").SetAsync({{"map", {{"y", 2}}}}, sdk::WriteMode::Merge));
  EXPECT_EQ(Read("reports/a"), R"({"kept":1,"map":{"x":1,"y":2}})");
  Await(reports.Document("a").UpdateAsync("map", {{"z", 3}}));
  EXPECT_EQ(Read("reports/a"), R"({"kept":1,"map":{"z":3}})");

  // An update needs an existing document and creates none when it fails, whereas a merging write
  // creates it.
  EXPECT_THROW(Await(reports.Document("b").UpdateAsync("ann", "hi")), sdk::ServiceError);
  EXPECT_EQ(Read("reports/b"), "null");
  Await(reports.Document("b").SetAsync({{"ann", "hi"}}, sdk::WriteMode::Merge));
  EXPECT_EQ(Read("reports/b"), R"({"ann":"hi"})");
}

TEST_F(FirebaseTest, AQuerySeesServedAndWrittenDocumentsOfItsOwnCollectionOnly) {
  SignIn();
  Serve("firestore/kinds/A/texts/on.json", R"({"active": true})");
  Serve("firestore/kinds/A/texts/off.json", R"({"active": false})");
  Serve("firestore/kinds/A/texts/unset.json", "{}");
  const sdk::CollectionReference texts = firestore.Collection("kinds/A/texts");
  // The collection now has three served documents and one written one, which makes the 4 counted
  // below. The filter passes over "unset", because it lacks the field.
  Await(texts.Document("new").SetAsync({{"active", true}}));

  std::vector<std::string> ids;
  for (const auto& document : Await(texts.WhereEqualTo("active", true).GetSnapshotAsync())) {
    ids.push_back(document.Id());
  }
  EXPECT_THAT(ids, ElementsAre("new", "on"));
  EXPECT_EQ(Await(texts.GetSnapshotAsync()).size(), 4u);
  // The documents lie deeper, under "kinds/A/texts", and a query does not descend into them.
  EXPECT_EQ(Await(firestore.Collection("kinds").GetSnapshotAsync()).size(), 0u);
}

TEST_F(FirebaseTest, APathCannotLeaveFirestore) {
  SignIn();
  // Besides climbing out with "..", a path fails if it names a collection instead of a document,
  // as "users" does, or has an empty part.
  for (const char* path : {"../remote_config", "users", "users/", "/users/a", "a/../../faults"}) {
    EXPECT_THROW(Read(path), sdk::ServiceError) << path;
  }
  // Joined together this would be a well-formed document path, but an id has to be a single part.
  // The error comes from Document itself, before any read.
  EXPECT_THROW(firestore.Collection("users").Document("a/secrets/b"), sdk::ServiceError);
}

TEST_F(FirebaseTest, AQuitTerminatesFirestoreOnlyOnceItIsReady) {
  SignIn();
  // Signing in does not initialise the Firestore controller, so this quit leaves Firestore usable.
  // The same call after InitializeService shuts it down.
  firestore.OnApplicationQuit();
  EXPECT_NO_THROW(Read("users/ann"));
  firestore.InitializeService();
  firestore.OnApplicationQuit();
  EXPECT_THROW(Read("users/ann"), sdk::ServiceError);
}

TEST_F(FirebaseTest, AMessageIsDeliveredOnceAndOnlyToAListener) {
  Serve("messages.json", R"([{"MessageId": "m1", "NotificationOpened": true}])");
  std::vector<std::string> heard;
  const auto listen = [&] {
    sdk::Get<sdk::FirebaseMessaging>().SetListeners(
        {[&](const std::string&) { heard.emplace_back("token"); },
         [&](const sdk::FirebaseMessage& message) { heard.push_back(message.MessageId); }});
  };
  listen();
  // The listeners are gone before any time passes, so nothing is heard and the message is kept for
  // a later launch.
  sdk::Get<sdk::FirebaseMessaging>().RemoveListeners();
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre());

  // The first launch hears its token and the waiting message. The second hears only the token,
  // because the delivery is remembered across the restart.
  for (int launch = 0; launch < 2; ++launch) {
    RestartServices();
    listen();
    RunFor(1);
  }
  EXPECT_THAT(heard, ElementsAre("token", "m1", "token"));
}

}  // namespace
}  // namespace Jorvane
