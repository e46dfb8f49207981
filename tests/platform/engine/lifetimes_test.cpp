// Objects die while all kinds of work still point at them. These tests earn their keep under
// AddressSanitizer: the work touches the object's memory if it ever runs again.

#include <gmock/gmock.h>

#include "platform/engine/tween.h"
#include "platform/engine/waits.h"
#include "platform/widgets/image.h"
#include "platform/widgets/pointer.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

// The live count when no object but the world itself is left.
constexpr int kWorldAlone = 1;

// Calls `onWork` from every kind of work that it can be given.
class Worker : public Component, public PressHandler, public DragHandler {
 public:
  std::function<void(Worker&)> onWork = [](Worker&) {};
  int* count = nullptr;

  // Reads `count` after `onWork`, which may have destroyed this worker, so the object's memory
  // must last until the call returns.
  void Work() {
    onWork(*this);
    ++*count;
  }
  // Has no exit of its own: it stops only when the worker's death ends the routine.
  Task<> Routine() {
    while (true) {
      co_await NextFrame();
      Work();
    }
  }
  Task<> WorkAfter(Task<> other) {
    co_await other;
    Work();
  }
  // Schedules the next call after the work, even if that work has just destroyed the worker. A
  // timer added that late must not run either.
  void Repeat() {
    CallAfter(*this, 0, [this] {
      Work();
      Repeat();
    });
  }
  void OnDrag(const PointerEvent&) override { Work(); }
  // Counts as work too, so that a drag ended by the worker's death cannot reach it unnoticed
  // afterwards.
  void OnEndDrag(const PointerEvent&) override { Work(); }
};

class LifetimesTest : public EngineTest {
 protected:
  struct Job {
    const char* name;
    std::function<void(Worker&)> start;
    // Makes the job's next piece of work due, if frames alone do not.
    std::function<void()> prompt = [] {};
  };

  // Gives each worker a canvas of its own. The tests destroy that parent, so the worker dies as
  // part of a larger tree and nothing is left behind to upset the live count.
  Ref<Worker> AddWorker() {
    SceneObject& object = AddCanvas().AddChild("Worker");
    // The drag job needs a shape on the worker that touches can hit.
    object.Add<Image>().takesHits = true;
    Worker& worker = object.Add<Worker>();
    worker.count = &count;
    return worker;
  }

  std::vector<Job> Jobs() {
    // Moves the finger before each push, so no two touches in a row are at the same place. The
    // jobs hold copies of this closure because they outlive the call to Jobs().
    const auto touch = [this](TouchInput::Phase phase) {
      finger.y += 40;
      Input::Push(TouchInput{phase, finger});
    };
    return {
        {"tween",
         [](Worker& w) { tween::Animate(w.Object(), 0.2f, [&w](float) { w.Work(); }).Looped(); }},
        {"routine", [](Worker& w) { w.Routine(); }},
        {"timer", [](Worker& w) { w.Repeat(); }},
        {"awaited task",
         [this](Worker& w) {
           // Replaces whatever sources the last pass left with nine new ones, each awaited by one
           // task. A pass prompts 3 + 1 + 3 = 7 times and uses up one source each time, so they do
           // not run out.
           for (const auto& source : sources = std::deque<TaskSource<>>(9)) {
             w.WorkAfter(source.GetTask());
           }
         },
         [this] {
           sources.front().SetResult();
           sources.pop_front();
         }},
        {"event", [this](Worker& w) { event.Subscribe(w, &Worker::Work); },
         [this] { event.Raise(); }},
        {"drag",
         [this, touch](Worker& w) {
           finger = w.Rect().WorldPosition();
           // A pass never lifts the finger, so the touch it leaves must be cancelled before a new
           // one goes down. Both calls move the finger, so it goes down 80 above the worker's
           // position.
           touch(TouchInput::Phase::Cancel);
           touch(TouchInput::Phase::Down);
         },
         [touch] { touch(TouchInput::Phase::Move); }},
    };
  }

  void Run(const Job& job, int frames) {
    // Prompts before each frame, so that the work is due when the frame runs.
    for (int i = 0; i < frames; ++i) {
      job.prompt();
      RunFrames();
    }
  }

  int count = 0;
  Event<> event;
  std::deque<TaskSource<>> sources;
  Vec2 finger;
};

// Takes each of the 6 jobs through 2 kinds of death, from outside and from inside the work itself:
// 24 passes in one engine, each of which must leave only the world for the next.
TEST_F(LifetimesTest, WorkEndsWithItsObjectHoweverThatDies) {
  const std::pair<const char*, void (*)(Worker&)> deaths[] = {
      {"at the end of the frame", [](Worker& w) { w.Object().Parent()->Destroy(); }},
      {"at once", [](Worker& w) { w.Object().Parent()->DestroyNow(); }},
  };
  for (const Job& job : Jobs()) {
    for (const auto& [when, destroy] : deaths) {
      for (const bool fromInside : {false, true}) {
        SCOPED_TRACE(fmt::format("{}, {}, from inside: {}", job.name, when, fromInside));
        const Ref<Worker> worker = AddWorker();
        count = 0;
        job.start(*worker);
        Run(job, 3);
        // Shows that the job really reaches the worker; without this, the zero expected at the end
        // would prove nothing.
        ASSERT_GT(count, 0);

        // From inside, the worker is destroyed by its next piece of work, in the frame run below.
        // The cast gives both branches the type void.
        fromInside ? void(worker->onWork = destroy) : destroy(*worker);
        Run(job, 1);
        ASSERT_FALSE(worker);
        // Work may still be done in the frame in which the worker dies, so the count starts afresh
        // after it.
        count = 0;
        Run(job, 3);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(SceneObject::LiveCount(), kWorldAlone);
      }
    }
  }
}

TEST_F(LifetimesTest, UsingADeadReferenceIsLoggedAndTheFrameGoesOn) {
  const Ref<Worker> dead = AddWorker();
  const Ref<Worker> survivor = AddWorker();
  // The timer belongs to the survivor, so it still fires after the other worker is gone and calls
  // through the dead reference. That must log an error and leave the second timer to run, hence a
  // count of 1.
  CallAfter(*survivor, 0, [dead] { dead->Work(); });
  CallAfter(*survivor, 0, [survivor] { survivor->Work(); });
  dead->Remove();
  ExpectError("destroyed");
  RunFrames();
  EXPECT_EQ(count, 1);
}

TEST_F(LifetimesTest, ADestructorMayDestroyOtherObjects) {
  struct Owner : Component {
    std::vector<Ref<SceneObject>> owned;
    ~Owner() override {
      // Runs while the owner itself is being destroyed, and takes its siblings out of the world in
      // the middle of that.
      for (const auto& object : owned) object->DestroyNow();
    }
  };
  SceneObject& world = SceneObject::World();
  Owner& owner = world.AddChild("Owner").Add<Owner>();
  for (int i = 0; i < 9; ++i) owner.owned.emplace_back(world.AddChild("Owned"));
  owner.Object().Destroy();
  RunFrames();
  EXPECT_EQ(SceneObject::LiveCount(), kWorldAlone);
}

}  // namespace
}  // namespace Jorvane
