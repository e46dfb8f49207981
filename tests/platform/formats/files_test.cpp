#include "platform/formats/files.h"

#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace Jorvane {
namespace {

namespace fs = std::filesystem;

// A writer killed at any moment leaves one whole version of the file, never a part of one.
TEST(Files, AKilledSaveLeavesTheOldContentOrTheNew) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "Stats";
  const std::string first(1 << 20, 'a');
  const std::string second(1 << 20, 'b');
  WriteFileAtomically(path, first);

  for (int round = 0; round < 20; ++round) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (int save = 0;; ++save) WriteFileAtomically(path, save % 2 ? first : second);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round % 7));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);

    const std::string left = ReadFile(path);
    EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size();
  }
}

TEST(Files, ASaveThatFailsKeepsTheOldContentAndNoDraft) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "deep" / "Wallet";
  WriteFileAtomically(path, "old");
  EXPECT_EQ(ReadFile(path), "old");

  // A draft that cannot be opened.
  fs::create_directories(path.string() + ".tmp");
  EXPECT_THROW(WriteFileAtomically(path, "new"), std::system_error);
  EXPECT_EQ(ReadFile(path), "old");
  fs::remove(path.string() + ".tmp");

  // A draft that is written but cannot take the file's place.
  fs::remove(path);
  fs::create_directories(path / "in the way");
  EXPECT_THROW(WriteFileAtomically(path, "new"), std::system_error);
  EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
}

}  // namespace
}  // namespace Jorvane
