/*
 * Checks when preferences reach the disk and what becomes of a file that cannot be read or
 * written. The tests set values, let a frame or a pause save them, then load the file again so
 * that the getters answer from what was saved.
 */
#include "platform/engine/preferences.h"

#include "platform/formats/files.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

class PreferencesTest : public EngineTest {
 protected:
  const std::filesystem::path file = DataFolder() / "preferences.json";
};

TEST_F(PreferencesTest, AreSavedByTheEndOfTheFrameAndByAPause) {
  Preferences::SetInt("count", -7);
  Preferences::SetString("name", "Zoë \"Z\"\n");
  Preferences::SetInt("gone", 1);
  RunFrames();
  Preferences::Load(file);
  EXPECT_EQ(Preferences::GetInt("count"), -7);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"\n");
  // A value of another type counts as missing: the getter returns the fallback and does not
  // convert.
  EXPECT_EQ(Preferences::GetInt("name", 5), 5);
  EXPECT_EQ(Preferences::GetString("count", "other"), "other");

  Preferences::DeleteKey("gone");
  // No frame runs between the deletion and the load, so the pause itself must save.
  Pause();
  Preferences::Load(file);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWhole) {
  ExpectError("Cannot read");
  // Nothing at all, an object cut short, a document that is not an object, and nesting 99999 deep.
  // Their sizes differ (0, 11, 3 and 99999), so each gets its own folder.
  for (const std::string& damaged : {std::string(), std::string(R"({"count": 1)"),
                                     std::string("[1]"), std::string(99999, '[')}) {
    const std::filesystem::path folder = Scratch(std::to_string(damaged.size()));
    WriteFileAtomically(folder / "preferences.json", damaged);
    Preferences::Load(folder / "preferences.json");
    EXPECT_FALSE(Preferences::HasKey("count"));

    // Relies on the set-aside file being the only entry in the folder now. Had the load left it
    // under its old name, the save below would overwrite it and the last check would fail.
    const std::filesystem::path aside = *std::filesystem::directory_iterator(folder);
    Preferences::SetInt("count", 2);
    RunFrames();
    EXPECT_EQ(ReadFile(aside), damaged);
  }
}

TEST_F(PreferencesTest, ASaveThatFailedIsLoggedOnceAndTriedAgainAtThePause) {
  ExpectError("preferences.json");
  // A folder with something in it stands where the file should go, so the save cannot succeed
  // until it is removed.
  std::filesystem::create_directories(file / "in the way");
  Preferences::SetInt("count", 3);
  RunFrames(10);
  EXPECT_EQ(CountLogged("preferences.json"), 1);

  std::filesystem::remove_all(file);
  // Nothing has been set since the failure, so the value must have stayed marked as unsaved.
  Pause();
  Preferences::Load(file);
  EXPECT_EQ(Preferences::GetInt("count"), 3);
}

}  // namespace
}  // namespace Jorvane
