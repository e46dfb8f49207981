/*
 * Follows log entries to the places where they end up: the list in memory, the log file, the
 * listeners and the exception reports. An entry logged on the main thread reaches listeners at
 * once, while one from another thread waits for the next frame, which is why several tests run
 * frames before they look. The file is more selective than the list, and a fatal exception also
 * asks the engine to quit.
 */
#include "core/log/debug.h"

#include <thread>
#include <tuple>

#include <malloc.h>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "core/log/engine_console.h"
#include "platform/formats/files.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using DebugTest = EngineTest;
using testing::ElementsAre;

// What the allocator has handed out and not had back.
std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
  // The sanitizer replaces malloc with its own allocator, so the figures of the C library would
  // not include these blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(Log, JoinsOnlyThePartsThatItHas) {
  const struct {
    const char *category, *context, *message, *line;
  } cases[] = {{"GAME", "Ads", "Idle", "[GAME] Ads : Idle"},
               {"GAME", "", "Idle", "[GAME]  : Idle"},
               {"", "Ads", "", "Ads"},
               {"", "", "Idle", "Idle"}};
  for (const auto& c : cases) {
    // The category brings its separator with it even when the context is empty, hence the two
    // spaces in the second case. Without a category, the one part that is left stands alone.
    EXPECT_EQ((Log{0, LogType::Log, c.message, c.category, c.context}.FormattedMessage()), c.line);
  }
  EXPECT_EQ((Log{.logTime = 5.25f, .Message = "x"}.ToString()), "\n[05.250]: x");
}

TEST_F(DebugTest, TheFileTakesPlainLinesOnlyDuringStartUpAndInDebugMode) {
  ExpectError("broken");
  Debug::LogFormat("starting {0}", "up");
  // From here on start-up is over and the device is not yet a developer's, so "quiet" stays out of
  // the file. The error logged in the same state still gets in.
  Debug::debugManagerPreload = false;
  Debug::LogWarning("quiet");
  Debug::LogErrorFormat(&Device(), "{0}", "broken");
  Debug::IsDeveloperDevice = true;
  Debug::LogHandledException(std::runtime_error("x"));
  Debug::CloseLogFile();
  Debug::Log("closed");

  EXPECT_EQ(ReadFile(DataFolder() / "031426_030709-logs.txt"),
            "starting up\nSimulatedDevice : [Error]: broken\n[Handled exception]x\n");
  // The list also holds the two lines that the file lacks, "quiet" and "closed".
  EXPECT_EQ(Debug::Logs().size(), 5);
}

TEST_F(DebugTest, KeepsEveryEntryAndCountsWhatItHoldsOnTheHeap) {
  Debug::ListenToEngineLog(false);
  const std::size_t before = Debug::Logs().size();
  const std::string huge(100'000, 'x');
  Debug::LogCustomWarning(huge, "GAME", "Ads");
  Debug::LogCustom("", "", "Ads");
  // Passing the earlier size returns just the entries added since then.
  const std::vector<Log> kept = Debug::Logs(before);
  ASSERT_EQ(kept.size(), 2);
  EXPECT_EQ(kept[0].Message, "[Warning]: " + huge);
  EXPECT_EQ(kept[0].Type, LogType::Warning);
  EXPECT_EQ((std::tuple(kept[1].Message, kept[1].Category, kept[1].Context)),
            std::tuple("", "", "Ads"));

  // A session's worth of lines: what the log says it holds is what the heap gave it, once the
  // frame has handed each line to the listeners.
  RunFrames();
  const std::size_t heapBefore = HeapInUse();
  const std::size_t countedBefore = Debug::LogMemoryBytes();
  for (int i = 0; i < 20'000; ++i) {
    // The message is longer than the inline buffer that std::string has in the common libraries,
    // so its characters need a heap block too.
    Debug::LogCustom(fmt::format("Notification {} with title Your seat is free", i), "GAME",
                     "JV_NotificationController");
  }
  RunFrames();
  const auto heap = static_cast<double>(HeapInUse() - heapBefore);
  const auto counted = static_cast<double>(Debug::LogMemoryBytes() - countedBefore);
  // The count may be off by a tenth either way: 1.05 passes and 1.15 does not.
  EXPECT_NEAR(counted / heap, 1, 0.1) << counted << " counted of " << heap;
}

TEST_F(DebugTest, ListenersHearEveryThreadOnTheMainOneAndCannotReenter) {
  Debug::ListenToEngineLog(true);
  std::vector<std::string> heard;
  Debug::OnLog.Subscribe([&, main = std::this_thread::get_id()](const Log& entry) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    heard.push_back(entry.Message);
    // If this line came back to the listener it would log again without end. The two entries
    // expected below show that it does not.
    Debug::LogInfo("echo");
  });
  // Joining first makes sure that the line has been logged, so an empty list means it is waiting
  // for a frame and not for the thread.
  std::thread([] { Debug::LogCat("from ", 2, " away"); }).join();
  EXPECT_TRUE(heard.empty());
  RunFrames();
  Debug::Log("at once");
  EXPECT_THAT(heard, ElementsAre("from 2 away", "at once"));
}

TEST_F(DebugTest, ExceptionsAreReportedWithTheirSourceAndAFatalOneEndsTheApp) {
  ExpectError("thrown");
  std::vector<ExceptionSource> sources;
  Debug::OnExceptionReported.Subscribe([&](const auto&, auto from) { sources.push_back(from); });

  // The assertion is neither kept nor reported: the first entry in the list and the first source
  // both belong to the exception after it.
  Debug::HandleEngineLog("asserted", "trace", LogType::Assert);
  Debug::HandleEngineLog("thrown", "trace", LogType::Exception);
  EXPECT_EQ(Debug::Logs().at(0).Message, "thrown \n (trace)");
  EXPECT_FALSE(Engine::IsQuitRequested());

  // Unlike the exception from the engine's log, this one ends the app, and with an exit code other
  // than zero.
  Debug::LogCustomFatalException(std::runtime_error("thrown"), ExceptionSource::GM, "TABLE");
  EXPECT_THAT(sources, ElementsAre(ExceptionSource::Unhandled, ExceptionSource::GM));
  EXPECT_TRUE(Engine::IsQuitRequested());
  EXPECT_NE(Engine::ExitCode(), 0);
}

}  // namespace
}  // namespace Jorvane
