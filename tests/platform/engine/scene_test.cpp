/*
 * Checks the order in which the engine calls component hooks and runs the stages of a frame, and
 * how scenes, parents and drawing follow from them. Recorder components and small callbacks append
 * to the shared `calls` list, which the tests compare with the exact sequence expected. Recording
 * builds templates whose recorders put their object's name before each hook.
 */
#include <gmock/gmock.h>

#include "platform/engine/scenes.h"
#include "platform/engine/tween.h"
#include "platform/engine/waits.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it returns it, so the next check sees only what was called since.
std::vector<std::string> TakeCalls() {
  return std::exchange(calls, {});
}

// Notes each of its hooks, and throws from the one named `failing`.
class Recorder : public Component {
 public:
  std::string prefix;
  std::string failing;

 private:
  // Notes the hook before throwing, so a failing hook still shows up in `calls`. The message, such
  // as "start failed", is what the tests expect in the log.
  void Note(const std::string& hook) {
    calls.push_back(prefix + hook);
    if (hook == failing) throw std::runtime_error(hook + " failed");
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
  void OnApplicationQuit() override { Note("quit"); }
};

// The prefix and the failing hook are set after the component is added. They are in place for
// OnCreate only because Instantiate holds the hooks back until the template has returned. The
// closure copies both names, as it outlives this call.
Template Recording(const std::string& name, const std::string& failing = "") {
  return [=](SceneObject& parent) -> SceneObject& {
    Recorder& recorder = parent.AddChild(name).Add<Recorder>();
    recorder.prefix = name + " ";
    recorder.failing = failing;
    return recorder.Object();
  };
}

class SceneTest : public EngineTest {
 protected:
  SceneObject& world = SceneObject::World();
};

TEST_F(SceneTest, HooksWaitForTheWholeTemplateAndFollowWhetherTheObjectIsActive) {
  SceneObject& root = Instantiate(
      [](SceneObject& parent) -> SceneObject& {
        SceneObject& a = Instantiate(Recording("a"), parent);
        Instantiate(Recording("b"), a).SetActive(false);
        // The inner Instantiate calls have returned, yet no hook has run: they wait for the
        // outermost template.
        EXPECT_THAT(calls, IsEmpty());
        return a;
      },
      world);
  // An inactive object is created but not enabled, and all are created before any is enabled.
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "b create", "a enable"));
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a update", "a update"));

  root.SetActive(false);
  // Active in itself but still under an inactive parent, so b gets no hook until the root is
  // active again.
  root.Find("b")->SetActive(true);
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable"));

  root.SetActive(true);
  // Takes effect at the end of the next frame, so both still update once. Only b starts, as a has
  // started before. The second frame adds nothing.
  root.Destroy();
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "b enable", "b start", "a update", "b update",
                                       "a disable", "a destroy", "b disable", "b destroy"));
}

TEST_F(SceneTest, AHookThatThrowsStopsNeitherItsComponentNorTheOthers) {
  ExpectError("start failed");
  ExpectError("update failed");
  Instantiate(Recording("a", "start"), world);
  Instantiate(Recording("b", "update"), world);
  Instantiate(Recording("c"), world);
  TakeCalls();
  RunFrames();
  // A throw costs only the rest of that one hook: a still updates after its failed start, and c
  // runs after b's failed update. Every start comes before the first update.
  EXPECT_THAT(calls,
              ElementsAre("a start", "b start", "c start", "a update", "b update", "c update"));
}

TEST_F(SceneTest, QuittingPausesFirstButOnlyOnce) {
  world.AddChild("a").Add<Recorder>();
  TakeCalls();
  Pause();
  // Already paused, so this adds no calls. Quit comes after a resume and therefore pauses again
  // before it quits.
  Pause();
  Resume();
  Quit();
  EXPECT_THAT(calls, ElementsAre("blur", "pause", "resume", "focus", "blur", "pause", "quit"));
}

Task<> NoteAtEndOfFrame() {
  co_await EndOfFrame();
  calls.emplace_back("end of frame");
}

TEST_F(SceneTest, AFrameRunsItsStagesInOrder) {
  SceneObject& object = world.AddChild("a");
  object.Add<Recorder>();
  TakeCalls();
  // Asked for first but carried out last. The work below is also set up in a different order from
  // the one expected, so the result shows the order of the stages and not that of the calls.
  object.Destroy();
  NoteAtEndOfFrame();
  tween::Animate(object, 1, [](float) { calls.emplace_back("tween"); });
  CallAfter(object, 0, [] { calls.emplace_back("timer"); });
  RunOnMainThread([] { calls.emplace_back("queue"); });
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("queue", "start", "update", "timer", "tween", "end of frame",
                                 "disable", "destroy"));
}

TEST_F(SceneTest, ASceneChangeLeavesOnlyWhatIsKept) {
  Scenes::Add("Menu", Recording("menu"));
  Scenes::Add("Table", Recording("table"));
  Scenes::LoadNow("Menu");
  const Ref<SceneObject> kept = world.Find("menu")->AddChild("Kept");
  // It hangs under the menu's root, which the scene change destroys, so keeping it must take it
  // out of that tree.
  kept->KeepAcrossScenes();
  // An unknown name must be refused before the current scene is touched: the calls checked next
  // show no disable or destroy.
  EXPECT_THROW(Scenes::LoadNow("Nowhere"), std::invalid_argument);
  // LoadNow also starts the scene's objects, without waiting for a frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("menu create", "menu enable", "menu start"));

  // The old scene gets one more update and is then destroyed before the new one is created.
  Await(Scenes::Load("Table"));
  EXPECT_THAT(calls, ElementsAre("menu update", "menu disable", "menu destroy", "table create",
                                 "table enable", "table start"));
  EXPECT_EQ(Scenes::ActiveName(), "Table");
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AnObjectKeepsItsPlaceOnScreenUnderANewParent) {
  SceneObject& canvas = AddCanvas();
  SceneObject& hand = canvas.AddChild("Hand");
  // The turn and the scale make the hand's space differ from the canvas's, so the card's own
  // placement has to be recomputed when its parent changes.
  hand.Rect().Dock(Anchor::Bottom, 120).SetRotation(30).SetScale(0.5f);
  SceneObject& card = hand.AddChild("Card");
  card.Rect().Place(Anchor::TopLeft, {10, -20}, {60, 90});
  const RectF before = card.Rect().WorldBounds();

  card.SetParent(canvas);
  const RectF after = card.Rect().WorldBounds();
  EXPECT_LT((after.Min() - before.Min()).Length() + (after.Max() - before.Max()).Length(), 0.01);
  // The card is now a child of the canvas, so this would close a loop in the tree.
  EXPECT_THROW(canvas.SetParent(card), std::logic_error);
}

TEST_F(SceneTest, OnlyAFrameInWhichSomethingShownHasChangedIsDrawn) {
  SceneObject& canvas = AddCanvas();
  Image& shown = canvas.AddChild("Shown").Add<Image>(Shape{}, kWhite);
  Image& hidden = canvas.AddChild("Hidden").Add<Image>(Shape{}, kWhite);
  hidden.Object().SetActive(false);
  SetDrawing(true);
  // Runs five frames and returns how many were drawn. Taking the profile each time makes the next
  // count start from zero.
  const auto framesDrawn = [&] {
    RunFrames(5);
    return TakeProfile().drawMs.size();
  };
  EXPECT_EQ(framesDrawn(), 1);

  // Neither of the values set on the shown image differs from the one it has, and the other image
  // is inactive, so no frame is drawn.
  shown.SetColor(kWhite);
  shown.Rect().SetAnchoredPosition({0, 0});
  hidden.SetColor(kGrey);
  EXPECT_EQ(framesDrawn(), 0);
  shown.Rect().SetAnchoredPosition({1, 0});
  EXPECT_EQ(framesDrawn(), 1);
}

}  // namespace
}  // namespace Jorvane
