#include <random>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <nlohmann/json.hpp>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

namespace fs = std::filesystem;

// Every file that the app keeps in the data folder, and what the app may say when the file cannot
// be kept, besides naming it. A round, a change of the game options and a download write most of
// them; the damage makes the others. The files of the back end are the embedded services' own: one
// that cannot be written fails their calls. (Images of the web cache are not read here: no screen
// of the shipped back end shows one.)
struct StoredFile {
  const char* path;
  const char* says = "";
};
const StoredFile kStoredFiles[] = {
    {"Prefs"},
    {"Wallet"},
    {"Stats"},
    {"Localization"},
    {"Onboarding"},
    {"Achievements"},
    {"LastGameState"},
    {"preferences.json"},
    {"AdMetrics"},
    {"NotificationsPool"},
    {"SurveyData"},
    {"GeoData"},
    {"LocalConsent"},
    {"assetbundles/android/backgrounds.ruby_md"},
    {"backend/remote_config.json", "Fetch encountered an error"},
    {"backend/notifications.json"},
    {"backend/appsflyer.json"},
    {"backend/firestore.json", "Cannot update user data on firestore"},
    {"backend/auth.json"},
    {"backend/messaging.json"},
    {"backend/consent.json"},
    {"backend/playfab.json"},
    {"backend/install.json"},
    {"backend/calls.jsonl"},
};

// What the readers of the stored formats say of a file that is not whole.
const char* const kUnreadable[] = {"The stream has no header",
                                   "The stream is cut short",
                                   "An object is not a ",
                                   "json.exception.parse_error",
                                   "cipherText",
                                   "The saved game is no possible game"};

enum class Damage { Emptied, CutShort, Noise, Swapped, ReadOnly, FolderInItsPlace };
const Damage kDamages[] = {Damage::Emptied, Damage::CutShort, Damage::Noise,
                           Damage::Swapped, Damage::ReadOnly, Damage::FolderInItsPlace};

const char* NameOf(Damage damage) {
  constexpr const char* kNames[] = {"emptied", "cut short", "filled with noise",
                                    "swapped", "read-only", "a folder in its place"};
  return kNames[static_cast<int>(damage)];
}

// Remote config that makes a table background the default which the package lacks, so that the
// data folder holds a download too.
constexpr char kRubyByDefault[] = R"({"RCJV_CUSTOM_STORE_CONFIG": {"Backgrounds": {
    "BundleName": "backgrounds", "DefaultVariantName": "Ruby",
    "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby", "Remote": true}]}}})";

// Permissions do not stop the superuser, so for it a read-only entry is made immutable as well.
void SetImmutable(const fs::path& path, bool immutable) {
  if (::geteuid() != 0) return;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(descriptor, 0) << path;
  int flags = 0;
  if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    EXPECT_EQ(::ioctl(descriptor, FS_IOC_SETFLAGS, &flags), 0) << "Cannot protect " << path;
  }
  ::close(descriptor);
}

// Makes a file or folder read-only, or writable again.
void SetWritable(const fs::path& path, bool writable) {
  if (writable) SetImmutable(path, false);
  const auto everyone = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(path, everyone, writable ? fs::perm_options::add : fs::perm_options::remove);
  if (!writable) SetImmutable(path, true);
}

void Inflict(Damage damage, const fs::path& file, const fs::path& other, std::mt19937& random) {
  const std::string bytes = fs::exists(file) ? ReadFile(file) : std::string("{}");
  switch (damage) {
    case Damage::Emptied:
      return WriteFileAtomically(file, "");
    case Damage::CutShort:
      return WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2));
    case Damage::Noise: {
      std::string noise(std::max<std::size_t>(bytes.size(), 64), '\0');
      for (char& byte : noise) byte = static_cast<char>(random());
      return WriteFileAtomically(file, noise);
    }
    case Damage::Swapped:
      return WriteFileAtomically(file, ReadFile(other));
    case Damage::ReadOnly:
      if (!fs::exists(file)) WriteFileAtomically(file, bytes);
      return SetWritable(file, false);
    case Damage::FolderInItsPlace:
      fs::remove(file);
      fs::create_directories(file / "in the way");
      return;
  }
}

// What the player had when the app was quit: who they are, what they have done, their gems, and
// the game in progress.
struct Played {
  Json player;
  int gems;
  Json score;
};

class DamagedData : public Journey {
 protected:
  // Plays a round with the double tap switched on, and quits in the next one.
  Played Play() {
    Serve("remote_config.json", kRubyByDefault);
    Launch();
    Tap("Menu");
    Tap("GameSettings");
    Tap("DoubleTap");
    Tap("Close");
    Tap("Play");
    Do("play round");
    Tap("NextRound");
    Do("play 2");
    const Json state = State();
    Quit();
    return {state["player"], state["gems"], ParseJson(ReadFile(DataFolder() / "LastGameState"))};
  }

  // Launches on `data`, and plays a round there. Fails the test for whatever of `played` is lost,
  // but what the `damaged` file held.
  void PlayOn(const fs::path& data, const Played& played, std::string_view damaged) {
    try {
      Launch({"--data", data.string()});
      ExpectKept(played, ReachPlayableScreen(), damaged);
      EXPECT_THAT(Do("play round")["prompt"], testing::AnyOf("RoundOver", "GameOver"));
      Quit();
      if (damaged != "preferences.json") {
        EXPECT_EQ(ParseJson(ReadFile(data / "preferences.json")).value("DoubleTap", 0), 1)
            << "The game options";
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }

 private:
  void ExpectKept(const Played& played, const std::string& at, std::string_view damaged) {
    const Json state = State();
    if (damaged != "Prefs") EXPECT_EQ(state["player"]["id"], played.player["id"]) << "The id";
    if (damaged != "Wallet") EXPECT_EQ(state["gems"], played.gems) << "The gems";
    if (damaged != "Stats") {
      for (const auto& [name, count] : played.player["statistics"].items()) {
        EXPECT_GE(state["player"]["statistics"].value(name, 0), count) << "The statistic " << name;
      }
    }
    // The mark that a game is in progress is one of the options of "preferences.json".
    if (damaged != "LastGameState" && damaged != "preferences.json") {
      ASSERT_EQ(at, "Continue") << "The game in progress";
      Tap("Continue");
      WaitFor("Card|SeeCards");
      EXPECT_EQ(State()["game"]["scoreCalculator"], played.score["scoreCalculator"]);
    } else {
      Tap(at);
      WaitFor("Card|SeeCards");
    }
  }
};

class DamagedFile : public DamagedData, public testing::WithParamInterface<int> {
 protected:
  static std::string File() { return kStoredFiles[GetParam()].path; }
  // The next file of the table that the data folder holds.
  std::string OtherFile() const {
    for (std::size_t next = GetParam() + 1;; ++next) {
      const char* other = kStoredFiles[next % std::size(kStoredFiles)].path;
      if (fs::exists(DataFolder() / other)) return other;
    }
  }
};

// A damaged file costs at most what it holds: the app starts, a round can be played, and the rest
// of the player's data is kept.
TEST_P(DamagedFile, CostsAtMostItself) {
  const Played played = Play();
  std::mt19937 random(GetParam());
  for (const Damage damage : kDamages) {
    SCOPED_TRACE(fmt::format("{} {}", File(), NameOf(damage)));
    const fs::path data = Scratch(NameOf(damage));
    fs::copy(DataFolder(), data, fs::copy_options::recursive);
    Inflict(damage, data / File(), data / OtherFile(), random);
    // What the damaged file makes the app say, the file by its name, the reader without it.
    AllowError(fs::path(File()).filename().string());
    for (const char* part : kUnreadable) AllowError(part);
    if (*kStoredFiles[GetParam()].says) AllowError(kStoredFiles[GetParam()].says);

    PlayOn(data, played, File());
    if (damage == Damage::ReadOnly) SetWritable(data / File(), true);
  }
}

INSTANTIATE_TEST_SUITE_P(EachStoredFile, DamagedFile,
                         testing::Range(0, int(std::size(kStoredFiles))),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name = kStoredFiles[info.param].path;
                           std::erase_if(name, [](char c) { return !std::isalnum(c); });
                           return name;
                         });

}  // namespace
}  // namespace Jorvane

namespace Jorvane {
namespace {

// Nothing can be saved, and nothing that was saved is lost.
TEST_F(DamagedData, AReadOnlyDataFolderKeepsEverything) {
  const Played played = Play();
  const fs::path data = Scratch("read-only");
  fs::copy(DataFolder(), data, fs::copy_options::recursive);
  const auto setAllWritable = [&](bool writable) {
    SetWritable(data, writable);
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
      SetWritable(entry.path(), writable);
    }
  };
  setAllWritable(false);
  AllowError(data.string());
  for (const StoredFile& file : kStoredFiles) {
    if (*file.says) AllowError(file.says);
  }
  PlayOn(data, played, "");
  setAllWritable(true);
}

}  // namespace
}  // namespace Jorvane
