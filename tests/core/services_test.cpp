/*
 * Checks how singletons are created and replaced, and how services start. Three kinds of singleton
 * are compared: one made on demand by any thread, one that lives on a scene object, and a soft one
 * that must be placed by hand. Services start in two steps, and a dependent waits until the first
 * step of the service it needs is done. The scripted service lets a test finish or fail each step
 * at a chosen moment.
 */
#include <thread>

#include "core/log/debug.h"
#include "core/services/base_service.h"
#include "core/services/component_reference.h"
#include "core/services/scene_singleton.h"
#include "platform/engine/scenes.h"
#include "platform/engine/waits.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using SingletonTest = EngineTest;
using ServiceTest = EngineTest;
using enum ServiceStatus;

class Counted : public Singleton<Counted> {
 public:
  // Atomic because the constructor may run on any of the threads that the test starts.
  static inline std::atomic<int> made = 0;

 private:
  // The base class creates the object, so it needs access to the private constructor.
  friend Singleton;
  Counted() { ++made; }
};

struct Keeper : SceneSingleton<Keeper> {};
struct Banner : SoftSceneSingleton<Banner> {};

TEST(Singleton, IsMadeOnceByWhicheverThreadAsksFirst) {
  // Asking whether there is an instance must not create one.
  EXPECT_FALSE(Counted::instanceNotNull());
  EXPECT_EQ(Counted::made, 0);
  {
    // The threads are joined when this block ends, so the checks after it see the final count.
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([] { Counted::instance(); });
  }
  EXPECT_TRUE(Counted::instanceNotNull());
  EXPECT_EQ(Counted::made, 1);
}

TEST_F(SingletonTest, OneOnASceneObjectOutlivesScenesAndDuplicates) {
  const Ref<Keeper> first = Keeper::instance();
  Ref<Keeper> second;
  Scenes::Add("Next", [&](SceneObject& world) -> SceneObject& {
    // The copy is made while the first Keeper is still there. It is the copy that gets removed,
    // which empties this reference.
    second = world.AddChild("Copy").Add<Keeper>();
    return second->Object();
  });
  Scenes::LoadNow("Next");
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(first, &Keeper::instance());
  EXPECT_EQ(CountLogged("Copy is a second"), 1);

  first->Object().DestroyNow();
  // Once its object is destroyed the singleton is gone, and this check does not bring it back.
  EXPECT_FALSE(Keeper::instanceNotNull());
}

TEST_F(SingletonTest, ASoftOneIsTheFirstPlacedAndNoOther) {
  // A soft singleton is not made on demand, so the result is a pointer that may be null.
  EXPECT_EQ(Banner::instance(), nullptr);
  const auto place = []() -> Banner& { return SceneObject::World().AddChild("B").Add<Banner>(); };
  Banner& first = place();
  place().Object().DestroyNow();
  EXPECT_EQ(Banner::instance(), &first);
  // This one is placed while the first is still registered and is therefore passed over. It does
  // not move up when the first is destroyed.
  place();
  first.Object().DestroyNow();
  EXPECT_EQ(Banner::instance(), nullptr);
}

TEST_F(SingletonTest, AReferenceLooksAgainUntilItFinds) {
  SceneObject& object = SceneObject::World().AddChild("Object");
  const auto& reference = object.Add<ComponentReference<Banner>>();
  // A search that finds nothing is not remembered, or the banner added next would be missed.
  EXPECT_EQ(reference.referenceComponent(), nullptr);
  const Banner& banner = object.Add<Banner>();
  EXPECT_EQ(reference.referenceComponent(), &banner);
}

// Each step ends when the test says so.
struct Scripted : BaseService<Scripted> {
  Task<> InitializeRequirements() override { return requirements.GetTask(); }
  Task<> InitializeFully() override { return rest.GetTask(); }

  TaskSource<> requirements;
  TaskSource<> rest;
};

// Overrides neither step, so it becomes ready as soon as its dependencies allow.
struct Plain : BaseService<Plain> {};

TEST_F(ServiceTest, StartsInTwoStepsAndReleasesItsDependentsAfterTheFirst) {
  Scripted& service = Scripted::instance();
  Plain& dependent = Plain::instance();
  std::string events;
  service.OnReadyToUse.Subscribe([&] { events += "ready "; });
  service.OnInitialized.Subscribe([&] { events += "initialized"; });

  const Task<> start = service.InitializeService();
  dependent.InitializeService({&service});
  EXPECT_EQ(service.Status(), Initializing);
  // Being asked to start does not change the status straight away. The wait only shows after some
  // time has run.
  EXPECT_EQ(dependent.Status(), Idle);
  RunFor(1.5);
  EXPECT_EQ(dependent.Status(), WaitingForDependencies);

  // The start task ends with this first step although the second is still open. The 1.500 in the
  // log is the time run above.
  service.requirements.SetResult();
  EXPECT_TRUE(start.IsDone());
  EXPECT_EQ(service.Status(), Usable);
  EXPECT_EQ(CountLogged("[JV_INIT] Scripted : Usable (1.500)"), 1);
  RunFrames();
  EXPECT_TRUE(dependent.IsInitialized());

  // A repeated request is logged and dropped, so the steps do not run twice.
  service.InitializeService();
  EXPECT_EQ(CountLogged("Service Usable. Initialization request ignored."), 1);

  // A failure in the second step does not take the service back: it still counts as initialized
  // and raises its event.
  service.rest.SetError(std::runtime_error("the rest failed"));
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_EQ(CountLogged("[GAME] Scripted : Initialized"), 1);
  EXPECT_EQ(events, "ready initialized");
}

TEST_F(ServiceTest, AFailedStartIsReportedOnceAndHoldsItsDependents) {
  ExpectError("no key");
  int reports = 0;
  Debug::OnExceptionReported.Subscribe([&](const auto&...) { ++reports; });
  Scripted& service = Scripted::instance();
  const Task<> start = service.InitializeService();
  Plain::instance().InitializeService({&service});

  service.requirements.SetError(std::runtime_error("no key"));
  // The error goes to the exception report and not to the caller, who has to look at the status to
  // learn of it.
  EXPECT_NO_THROW(Await(start));
  RunFor(5);
  EXPECT_EQ(service.Status(), Failure);
  EXPECT_FALSE(service.IsReady());
  EXPECT_EQ(reports, 1);
  // A failed dependency does not fail its dependents. They go on waiting, even after five seconds.
  EXPECT_EQ(Plain::instance().Status(), WaitingForDependencies);
}

}  // namespace
}  // namespace Jorvane
