/*
 * Opens the built bundle files and checks that they hold what the game asks of them: cards, avatar
 * names and sounds at the right level. The tests go through the files whose names start with a
 * prefix, both shipped and downloadable, so another theme is covered as soon as its file is built.
 */
#include <cstring>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/audio/sound_effects.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/package.h"
#include "platform/formats/json.h"
#include "platform/formats/strings.h"
#include "support/bundles.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

class ShippedBundlesTest : public EngineTest {
 protected:
  // The built files, shipped or downloadable, whose names start with `prefix`.
  static std::map<std::string, AssetBundlePtr> Bundles(std::string_view prefix) {
    std::map<std::string, AssetBundlePtr> bundles;
    for (const char* root : {"streaming", "backend/storage"}) {
      const auto folder = CurrentHost().packageFolder / root / "assetbundles/android";
      for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.filename();
        // A file found under both roots is kept once, and the one from storage replaces the
        // shipped one.
        if (name.starts_with(prefix)) bundles[name] = AssetBundle::FromFile(file);
      }
    }
    // Without this, a wrong prefix would let the callers' loops pass without checking anything.
    EXPECT_FALSE(bundles.empty()) << prefix;
    return bundles;
  }

  // The loudest sample, of 1.
  static double Peak(const AudioClip& clip) {
    // The bytes after the header are read as 16-bit samples. There must be at least one, as minmax
    // needs a range that is not empty.
    std::vector<std::int16_t> samples((clip.bytes.size() - kWavHeaderSize) / 2);
    std::memcpy(samples.data(), clip.bytes.data() + kWavHeaderSize, samples.size() * 2);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The signs turn both samples into int, so that -32768 can be negated: it gives exactly 1.
    return std::max(-lowest, +highest) / 32768.0;
  }
};

TEST_F(ShippedBundlesTest, EveryDeckHasEveryCard) {
  for (const auto& [name, bundle] : Bundles("cards.")) {
    // Split into strings because 10 has two characters: "10" and 'S' make "10S".
    for (const std::string& face : Split("2 3 4 5 6 7 8 9 10 J Q K A", ' ')) {
      for (const char suit : {'D', 'H', 'C', 'S'}) {
        EXPECT_NE(bundle->LoadAsset<Sprite>(face + suit), nullptr) << name << " " << face << suit;
      }
    }
  }
}

TEST_F(ShippedBundlesTest, EveryAvatarHasNames) {
  const Json texts = ParseJson(*Package::LoadTextResource("languages/jvlocalizationfile_en"));
  for (const auto& [name, bundle] : Bundles("avatars.")) {
    const auto faces = bundle->LoadAsset<ObjectDescription>("Avatar")->sprites;
    EXPECT_GE(faces.size(), 4u) << name;
    // Avatar_Amara, for example, needs the key JV_Avatar_Amara in the English file.
    for (const SpritePtr& face : faces) EXPECT_TRUE(texts.contains("JV_" + face->name));
  }
}

TEST_F(ShippedBundlesTest, MusicAndAnyEffectTogetherLeaveRoomForAnother) {
  // The dot in the prefix keeps out the sndbackground_thumbnail bundles, which have no playlist to
  // check here.
  for (const auto& [name, bundle] : Bundles("sndbackground.")) {
    for (const auto& clip : bundle->LoadAsset<ObjectDescription>("Playlist")->clips) {
      EXPECT_THAT(Peak(*clip), testing::DoubleNear(0.2, 0.05)) << clip->name;
    }
  }
  for (const auto& [name, bundle] : Bundles("sndfx.")) {
    for (const SoundEffect effect : EnumValues<SoundEffect>()) {
      const auto clip = bundle->LoadAsset<AudioClip>(AddressOf(effect).spriteABAlias);
      ASSERT_NE(clip, nullptr) << name << " " << EnumName(effect);
      // Holds both ways: the clips of sndfx.off must be silent, and those of other themes must not
      // be.
      EXPECT_EQ(Peak(*clip) == 0, name == "sndfx.off") << clip->name;
      // Music peaks at 0.25 at most, so with one effect the sum stays below 0.7 of full scale.
      EXPECT_LT(Peak(*clip), 0.45) << clip->name;
    }
  }
}

}  // namespace
}  // namespace Jorvane
