/*
 * Exercises how bundles are named, found, loaded and swapped for another theme. Tests place files
 * in the download folder, choose a theme through the preferences, a theme source or a reload, and
 * then compare the assets that come back. Expected errors are announced with ExpectError() before
 * the call that logs them.
 */
#include "content/bundles/asset_bundle_manager.h"

#include <gmock/gmock.h>

#include "content/bundles/local_file_asset_bundle.h"
#include "platform/engine/preferences.h"
#include "support/bundles.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using namespace AssetBundleManager;
using testing::ElementsAre;

class AssetBundleManagerTest : public EngineTest {
 protected:
  // Looks the sprite up anew on each call, so comparing two results tells whether the loaded theme
  // was replaced.
  static SpritePtr Back() { return LoadAsset<Sprite>({"cardbacks", "PlayerBack"}); }
};

TEST_F(AssetBundleManagerTest, FilesAreNamedByThemeAndQuality) {
  // Themes are put in lower case and get the quality suffix "_md". "SndMusic" goes without the
  // suffix, but "snd_thumbnail" has it.
  EXPECT_EQ(GetVariant("MainGame", "Dark"), "dark_md");
  EXPECT_EQ(GetVariant("SndMusic", "Jazz"), "jazz");
  EXPECT_EQ(GetVariant("snd_thumbnail", "Jazz"), "jazz_md");
  EXPECT_EQ(LocalFileAssetBundle::Locate("MainGame", "Dark_md").relativeFileName(),
            "assetbundles/android/maingame.dark_md");
}

TEST_F(AssetBundleManagerTest, ThePackageWinsOverADownloadAndCaseDoesNotMatter) {
  // The download is empty, so finding Logo proves that the packaged bundle was used.
  Download("maingame.default_md", {});
  EXPECT_TRUE(Exists({"maingame", "Logo"}));
  // Case is ignored in bundle names only; asset names must match exactly.
  EXPECT_FALSE(Exists({"maingame", "logo"}));
  EXPECT_EQ(GetAssetBundle("MainGame"), GetAssetBundle("maingame"));
}

TEST_F(AssetBundleManagerTest, AChoiceWithoutAReloadKeepsTheLoadedThemeIfItsFileExists) {
  const SpritePtr loaded = Back();
  Preferences::SetString("cardbacks", "Royal");
  ExpectError("AssetBundle not found cardbacks.royal_md");
  // The preference names a theme without a file, so nothing is returned, not even from the loaded
  // bundle. Once the file is there, the sprite is still the old one, as no reload took place.
  EXPECT_EQ(Back(), nullptr);
  Download("cardbacks.royal_md");
  EXPECT_EQ(Back(), loaded);
}

TEST_F(AssetBundleManagerTest, TheThemeSourceIsAskedBeforeThePreferences) {
  Preferences::SetString("cards", "Bold");
  Preferences::SetString("avatars", "Animals");
  // An empty answer passes the question on to the preferences. An exception does not: it is logged
  // and the theme is an empty string.
  SetThemeSource([](const std::string& name) -> std::optional<std::string> {
    if (name == "broken") throw std::runtime_error("no variant on the device");
    return name == "cards" ? std::optional("Default") : std::nullopt;
  });
  EXPECT_EQ(GetAssetBundleCurrentTheme("cards"), "Default");
  EXPECT_EQ(GetAssetBundleCurrentTheme("avatars"), "Animals");
  ExpectError("no variant on the device");
  EXPECT_EQ(GetAssetBundleCurrentTheme("broken"), "");
}

TEST_F(AssetBundleManagerTest, AReloadTellsEachListenerOnceEvenWhenOneThrows) {
  Download("cardbacks.royal_md");
  std::vector<std::string> calls;
  // Each listener loads two assets from the bundle, yet must be called once per reload.
  for (const std::string name : {"a", "b", "c"}) {
    const BundleListener listener{&SceneObject::World().AddChild(name),
                                  [&calls, name] { calls.push_back("before " + name); },
                                  [&calls, name] {
                                    calls.push_back("after " + name);
                                    // Thrown after the call is noted, so the list shows whether c
                                    // is still told.
                                    if (name == "b") throw std::runtime_error("dropped");
                                  }};
    GetAssetBundle("cardbacks")->LoadAsset<Sprite>("PlayerBack", listener);
    GetAssetBundle("cardbacks")->LoadAsset<Sprite>("OpponentBack", listener);
  }
  const auto oneRound =
      ElementsAre("before a", "before b", "before c", "after a", "after b", "after c");

  const SpritePtr first = Back();
  ReloadAssetBundleTheme("CardBacks", "Royal", false);
  // Emptying the list here lets the second reload be checked against the same single round.
  EXPECT_THAT(std::exchange(calls, {}), oneRound);
  const SpritePtr second = Back();
  EXPECT_NE(second->texture->encoded, first->texture->encoded);

  const Task<> reload = ReloadAssetBundleThemeAsync("cardbacks", "default", true);
  EXPECT_FALSE(reload.IsDone());
  Await(reload);
  EXPECT_THAT(calls, oneRound);
  // Compares the image data, since a reloaded theme may hand out new sprite objects for the same
  // picture.
  EXPECT_EQ(Back()->texture->encoded, first->texture->encoded);
}

TEST_F(AssetBundleManagerTest, ANameOrThemeCannotLeadOutOfTheFolder) {
  // A readable bundle really lies outside the folder, so a null result comes from the refusal and
  // not from a missing file.
  WriteFileAtomically(DataFolder() / "outside.default_md", WriteBundleArchive({}));
  // Gives the path below an existing "cards.x" folder to climb out of.
  std::filesystem::create_directories(DownloadPath("cards.x"));
  ExpectError("AssetBundle name refused");
  EXPECT_EQ(GetAssetBundle("../../outside"), nullptr);
  EXPECT_EQ(GetAssetBundle((DataFolder() / "outside").string()), nullptr);
  Await(ReloadAssetBundleThemeAsync("cards", "x/../../../outside.default", true));
  EXPECT_TRUE(Exists({"cards", "AS"}));
}

TEST_F(AssetBundleManagerTest, ADamagedThemeIsLoggedAndSetAsideAndTheOldOneStays) {
  const SpritePtr before = Back();
  const auto file = DownloadPath("cardbacks.royal_md");
  ExpectError("cardbacks.royal_md is damaged");

  WriteFileAtomically(file, "not a bundle");
  ReloadAssetBundleTheme("cardbacks", "royal", false);
  // The plain reload reports the damage in the log only, whereas the async one below throws
  // BundleError.
  EXPECT_EQ(Back(), before);

  // Written once more because the failed reload has set the first file aside.
  WriteFileAtomically(file, "not a bundle");
  EXPECT_THROW(Await(ReloadAssetBundleThemeAsync("cardbacks", "royal", false)), BundleError);
  EXPECT_EQ(Back(), before);
  EXPECT_FALSE(std::filesystem::exists(file));

  // A good file under the same name is accepted after the two failures.
  Download("cardbacks.royal_md");
  Await(ReloadAssetBundleThemeAsync("cardbacks", "royal", false));
  EXPECT_NE(Back(), before);
}

TEST_F(AssetBundleManagerTest, ADamagedChoiceAtLaunchGivesWayToTheFallback) {
  const auto file = DownloadPath("cardbacks.royal_md");
  WriteFileAtomically(file, "not a bundle");
  // The choice follows the file: Royal while it exists, Default once the damaged one has been set
  // aside. That change lets the same load succeed.
  SetThemeSource([=](auto&) { return std::filesystem::exists(file) ? "Royal" : "Default"; });
  ExpectError("is damaged");
  EXPECT_NE(Back(), nullptr);
}

TEST_F(AssetBundleManagerTest, RefusesBrokenClipsAndDescriptions) {
  // In turn: a clip cut to 100 bytes, a description without a template, one that is a list instead
  // of an object, and a playlist naming a clip that the bundle lacks.
  const BundleContents cases[] = {
      {.clips = {{"Cut", SilentWav(1).substr(0, 100)}}},
      {.descriptions = {{"Nameless", "{}"}}},
      {.descriptions = {{"List", "[]"}}},
      {.descriptions = {{"Dangling", R"({"template": "Playlist", "clips": ["None"]})"}}}};
  for (const BundleContents& contents : cases) {
    EXPECT_THROW(AssetBundle::FromBytes(WriteBundleArchive(contents)), BundleError);
  }
}

}  // namespace
}  // namespace Jorvane
