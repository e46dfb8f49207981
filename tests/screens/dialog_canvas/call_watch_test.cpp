/*
 * Watches PlayFab calls from their start to an answer, an error or a timeout. Start asks for the
 * loading prompt of a method and Answer reports its success through the bridge, while the
 * subscription made in the constructor gathers the details of every error raised there. Whether
 * the screen is blocked is judged by whether the Menu button can be tapped, so the constructor
 * first announces the main menu, which shows the top bar.
 */
#include "screens/dialog_canvas/call_watch.h"

#include <gmock/gmock.h>

#include "core/log/debug.h"
#include "screens/dialog_canvas_fixture.h"

namespace Jorvane {
namespace {

using enum PlayFabAPIMethods;

class CallWatching : public DialogCanvasFixture {
 protected:
  CallWatching() {
    PretendScene(GameScene::MainMenu);
    Settle();
    PF_Bridge::OnPlayFabCallbackError.Subscribe(
        *canvas, [this](const std::string& details, auto, auto) { errors.push_back(details); });
  }

  static void Start(PlayFabAPIMethods method, bool silent = false) {
    DialogCanvasController::RequestPlayfabLoadingPrompt(method, silent);
  }
  static void Answer(PlayFabAPIMethods method) {
    PF_Bridge::RaiseCallbackSuccess("", method, MessageDisplayStyle::none);
  }
  bool IsScreenFree() {
    RunFrames();
    return drive::FindTapPoint("Menu").has_value();
  }

  std::vector<std::string> errors;
};

TEST_F(CallWatching, AnAnswerSettlesTheNewerCallAndTheOlderStillTimesOut) {
  Start(GetUserData);
  RunFor(4);
  Start(GetUserData);
  // An answer for a method that has no call waiting releases nothing.
  Answer(GetStoreItems);
  EXPECT_FALSE(IsScreenFree());
  Answer(GetUserData);
  EXPECT_TRUE(IsScreenFree());

  // The older call started at 0 s and the newer one at 4 s. This leads to 9.8 s, just short of the
  // older call's limit of 10, and the next step to 11.2 s, past it but well before the newer
  // call's limit at 14.
  RunFor(5.8);
  EXPECT_THAT(errors, testing::IsEmpty());
  RunFor(1.4);
  EXPECT_THAT(errors, testing::ElementsAre("API Call: GetUserData Timed out after 10 seconds."));

  RunFor(1);
  // The Tick and Tock lines count how often the watch wakes. With no call left waiting, the count
  // must stand still for the next 20 seconds.
  const int wakes = CountLogged("Tick") + CountLogged("Tock");
  RunFor(20);
  EXPECT_EQ(CountLogged("Tick") + CountLogged("Tock"), wakes);
}

TEST_F(CallWatching, AnErrorSettlesEveryCallAndAWarningOnlyItsOwn) {
  const auto& waiting = canvas->callWatch->waitingOnRequests;
  for (const auto method : {GetUserData, GetStoreItems, GetTitleData}) Start(method);
  PF_Bridge::RaiseCallbackError("Slow", GetTitleData, MessageDisplayStyle::context);
  // The error with the context style removes its own method and leaves two of the three calls. The
  // general error callback names no method and clears the rest.
  EXPECT_EQ(waiting.size(), 2);
  EXPECT_EQ(CountLogged("CALLBACK ERROR: GetTitleData: Slow"), 1);
  PF_Bridge::PlayFabErrorCallback({});
  EXPECT_EQ(waiting.size(), 0);
}

TEST_F(CallWatching, ASilentCallBlocksNothingAndKeepsTheGenericSpinnerAway) {
  Debug::isDebugBuild = true;
  Start(GetUserData, /*silent=*/true);
  DialogCanvasController::RequestLoadingPrompt({}, /*silent=*/false);
  EXPECT_TRUE(IsScreenFree());
  EXPECT_TRUE(canvas->callWatch->playfabLoadingPrompt->spinnerSilent->IsRunning());

  Answer(GetUserData);
  // The same request as above now blocks the screen, because the silent call has been answered.
  DialogCanvasController::RequestLoadingPrompt({}, /*silent=*/false);
  EXPECT_FALSE(IsScreenFree());
  DialogCanvasController::RequestToCloseLoadingPrompt();
  EXPECT_TRUE(IsScreenFree());
}

}  // namespace
}  // namespace Jorvane
