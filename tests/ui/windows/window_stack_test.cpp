/*
 * Drives the stack of open windows through opening, hiding, turning back, destruction and changes
 * of scene. Probe writes its name and the hooks it gets to the shared list heard, so a test can
 * compare the order in which several windows were told things. Open returns while the window is
 * still coming in; OpenAndSettle waits for it to arrive and drops what was heard so far. Running
 * two frames after either Open or Hide leaves a transition midway.
 */
#include <functional>
#include <stdexcept>

#include "core/scenes/scene_controller.h"
#include "support/ui_fixture.h"
#include "ui/kit/frames.h"
#include "ui/windows/showable_manager.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
  // Empties the list as it reads it, so each call sees what was heard since the one before.
  return std::exchange(heard, {});
}

class Probe : public DialogWindowBase {
 public:
  std::function<void()> answer;  // run as the hide begins, as a dialog's answer is

 private:
  void Say(const char* what) { heard.push_back(Object().Name() + " " + what); }
  void OnBeforeShow() override { Say("shows"); }
  void OnShown() override { Say("shown"); }
  void OnBeforeHide() override {
    Say("hides");
    // Runs inside the hide, so an answer that throws or changes the scene does so before Hide has
    // returned.
    if (answer) answer();
  }
  void OnHidden() override { Say("hidden"); }
  void OnBeforeDestroy() override { Say("destroyed"); }
  void OnDisplayAds() override { Say("ads on"); }
  void OnHideAds() override { Say("ads off"); }
};

class WindowStackTest : public UiTest {
 protected:
  static Probe& Open(std::string name, int layer = 0) {
    auto& window = Instantiate<Probe>(
        [&](SceneObject& parent) -> SceneObject& { return kit::Page<Probe>(parent, name).root; },
        AddLayer(layer));
    window.Show();
    return window;
  }

  Probe& OpenAndSettle(std::string name, int layer = 0) {
    Probe& window = Open(std::move(name), layer);
    Settle();
    TakeHeard();
    return window;
  }

  JV_ShowableManager& stack = JV_ShowableManager::instance();
};

TEST_F(WindowStackTest, AWindowRunsEachHookOnceHoweverOftenItIsAsked) {
  const Ref window = Open("A");
  window->Show();
  Settle();
  window->Show();
  EXPECT_THAT(TakeHeard(), ElementsAre("A shows", "A shown"));
  EXPECT_EQ(window->parentRect().AnchoredPosition(), Vec2{});

  window->Hide();
  window->Hide();
  EXPECT_THAT(JV_AbstractShowable::activeWindows, IsEmpty());
  EXPECT_TRUE(window->IsTopWindow()) << "it stays on the stack until it is gone";
  Settle();
  EXPECT_THAT(TakeHeard(), ElementsAre("A hides", "A hidden", "A destroyed"));
  // The Ref turns empty once its window is destroyed.
  EXPECT_FALSE(window);
  EXPECT_EQ(stack.activeWindowCount(), 0);
}

TEST_F(WindowStackTest, AWindowOnItsWayInHidesAtOnce) {
  Probe& window = Open("A");
  RunFrames(2);
  window.Hide();
  // No frame runs after Hide: a window that has not arrived skips its way out, and "shown" is not
  // heard.
  EXPECT_THAT(TakeHeard(), ElementsAre("A shows", "A hides", "A hidden"));
}

TEST_F(WindowStackTest, AWindowOnItsWayOutCanTurnBack) {
  Probe& window = OpenAndSettle("A");
  window.Hide();
  RunFrames(2);
  window.Show();
  Settle();
  EXPECT_EQ(stack.activeWindowCount(), 1);
  Tap("Close");
  Settle();
  EXPECT_EQ(stack.activeWindowCount(), 0);
}

// Its answer is given: a second tap would answer again, and one let through would act on the
// window below while the screen changes.
TEST_F(WindowStackTest, AWindowOnItsWayOutTakesNoTaps) {
  OpenAndSettle("Below");
  Probe& cover = OpenAndSettle("Cover");
  // Taken beforehand, because a window on its way out offers no point to tap.
  const Vec2 close = drive::TapPointOf("Close");
  cover.Hide();
  RunFrames(2);
  EXPECT_FALSE(drive::FindTapPoint("Close"));
  Tap(close);
  Settle();
  // A tap that got through would appear here as "Below hides", or as a second "Cover hides".
  EXPECT_THAT(TakeHeard(),
              ElementsAre("Cover hides", "Below ads on", "Cover hidden", "Cover destroyed"));
  EXPECT_EQ(stack.activeWindowCount(), 1);

  Tap("Close");
  Settle();
  EXPECT_EQ(stack.activeWindowCount(), 0) << "the window below answers again";
}

TEST_F(WindowStackTest, ADestroyedWindowLeavesTheStack) {
  // A window that has arrived goes through its hide hooks even when destroyed outright. B, further
  // down, is destroyed while coming in: it hears neither, but Below still gets its ads back.
  OpenAndSettle("A").Object().DestroyNow();
  EXPECT_THAT(TakeHeard(), ElementsAre("A hides", "A hidden", "A destroyed"));

  OpenAndSettle("Below");
  Open("B").Object().DestroyNow();
  EXPECT_THAT(TakeHeard(), ElementsAre("Below ads off", "B shows", "Below ads on", "B destroyed"));
}

TEST_F(WindowStackTest, OnlyAWindowOnTheSameLayerOrAboveTakesTheAdsAway) {
  Probe& top = OpenAndSettle("Top", 5);
  Open("Low", 1);
  // Layer 1 is under layer 5, so Top keeps its ads and its place although Low opened later.
  EXPECT_THAT(TakeHeard(), ElementsAre("Low shows"));
  EXPECT_TRUE(top.IsTopWindow());

  // An equal layer is enough to cover. Hidden on its way in, Cover is done in one call, with the
  // ads handed back between its two hide hooks.
  Open("Cover", 5).Hide();
  EXPECT_THAT(TakeHeard(), ElementsAre("Top ads off", "Cover shows", "Cover hides", "Top ads on",
                                       "Cover hidden"));
}

TEST_F(WindowStackTest, AWindowThatIsLeavingIsNotAskedForAds) {
  Probe& below = OpenAndSettle("Below");
  Probe& cover = OpenAndSettle("Cover");
  cover.Hide();
  // Two frames in, Cover has not yet handed back the ads; by the time it would, Below is leaving
  // too.
  RunFrames(2);
  below.Hide();
  Settle();
  EXPECT_THAT(TakeHeard(), testing::Not(testing::Contains("Below ads on")));
}

// The table's first banner is the ad service's to ask for, when the scene has loaded.
TEST_F(WindowStackTest, AtTheTableTheBannerShowsWhileNoWindowDoes) {
  std::vector<bool> banner;
  WindowEvents::OnRequestBottomBanner.Subscribe(stack, [&] { banner.push_back(true); });
  WindowEvents::OnHideBottomBanner.Subscribe(stack, [&] { banner.push_back(false); });
  // The table gives false as A opens and true as it hides; the main menu must add nothing.
  for (const GameScene scene : {GameScene::GamePlay, GameScene::MainMenu}) {
    SceneController::OnSceneChangeRequest.Raise(scene);
    SceneController::SimulateSceneChange(GameScene::Null, scene);
    Open("A").Hide();
  }
  EXPECT_THAT(banner, ElementsAre(false, true));
}

// As New game on the end-of-game sheet does, tapped once the sheet is in or while it is still
// coming in: the scene changes inside the hide, before its transition begins.
TEST_F(WindowStackTest, AWindowWhoseAnswerChangesTheSceneLeavesWithoutComplaint) {
  for (const bool settled : {true, false}) {
    SCOPED_TRACE(settled ? "shown" : "coming in");
    Probe& window = settled ? OpenAndSettle("Answered") : Open("Answered");
    RunFrames(2);
    // The request empties the stack while the window is still inside OnBeforeHide, so the rest of
    // the hide has nothing of its own left to pop.
    window.answer = [] { SceneController::OnSceneChangeRequest.Raise(GameScene::GamePlay); };
    window.Hide();
    Settle();  // a window that pops the emptied stack logs an error, which fails the test
    EXPECT_EQ(stack.activeWindowCount(), 0);
  }
}

// An answer that fails leaves the window where it was, and the player may answer again.
TEST_F(WindowStackTest, AWindowWhoseAnswerFailsCanBeClosedAgain) {
  for (const bool settled : {true, false}) {
    SCOPED_TRACE(settled ? "shown" : "coming in");
    Probe& window = settled ? OpenAndSettle("Failing") : Open("Failing");
    RunFrames(2);
    window.answer = [] { throw std::runtime_error("the answer failed"); };
    // The exception leaves through Hide, which must not go on treating the window as leaving, or
    // the tap below would find no "Close".
    EXPECT_THROW(window.Hide(), std::runtime_error);

    window.answer = nullptr;
    Tap("Close");
    Settle();
    EXPECT_EQ(stack.activeWindowCount(), 0);
  }
}

TEST_F(WindowStackTest, ASceneChangeDropsEveryWindowAndOnlyOneLeftOpenComplains) {
  Probe& leaving = OpenAndSettle("Leaving");
  Probe& ofTheScene = OpenAndSettle("OfTheScene");
  Probe& leftOpen = OpenAndSettle("LeftOpen");
  // Leaving is on its way out when the stack is emptied, and must finish without an error.
  leaving.Hide();
  SceneController::OnSceneChangeRequest.Raise(GameScene::MainMenu);
  EXPECT_EQ(stack.TopWindow(), nullptr);
  // Destroyed after the change without a call to Hide, this one must stay quiet too.
  ofTheScene.Object().Destroy();
  Settle();

  // Announced before the hide, since an error that is not expected fails the test.
  ExpectError("unregistered active window LeftOpen : \nStack is empty");
  leftOpen.Hide();
  Settle();
}

}  // namespace
}  // namespace Jorvane
