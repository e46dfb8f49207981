/*
 * Has several threads subscribe, raise, log and queue work at once while the main thread runs
 * frames, then checks that no call was lost.
 */
#include <thread>

#include "core/log/debug.h"
#include "platform/engine/waits.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using EngineThreadsTest = EngineTest;

TEST_F(EngineThreadsTest, TheLogsEventsAndTheQueueTakeCallsFromAnyThread) {
  constexpr int kThreads = 4, kRounds = 100;
  struct Listener : Tracked {};
  Event<> event;
  std::atomic<int> raised = 0;
  event.Subscribe([&] { ++raised; });
  // Not atomic: only the main thread may get to these.
  int queued = 0, displayed = 0;
  Listener console;
  Debug::OnLog.Subscribe(console, [&](const Log&) { ++displayed; });

  const auto work = [&] {
    for (int i = 0; i < kRounds; ++i) {
      // Dies at the end of its round, so its subscription ends while other threads may be raising
      // the event.
      Listener passing;
      event.Subscribe(passing, [] {});
      event.Raise();
      EngineLog::Write(LogType::Log, "to the engine");
      Debug::Log("to the app");
      // Comes last in the round, so once all 4 * 100 = 400 queued calls have run, every raise and
      // log call has been made.
      RunOnMainThread([&] { ++queued; });
    }
  };
  // Declared after all that the threads refer to, so they are joined before any of it is
  // destroyed.
  std::vector<std::jthread> threads;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back(work);
  while (queued < kThreads * kRounds) RunFrames();

  EXPECT_EQ(raised, queued);
  EXPECT_EQ(displayed, queued);
  EXPECT_EQ(CountLogged("to the engine"), queued);
  EXPECT_EQ(CountLogged("to the app"), queued);
}

}  // namespace
}  // namespace Jorvane
