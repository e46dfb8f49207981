/*
 * Checks the components that put sprites and avatars from asset bundles onto a scene object. The
 * tests add a component to the shared object, run frames so that it can load, and then look at
 * what it changed on its neighbour or its children. To change a theme, Download comes first and
 * ReloadAssetBundleTheme second, as the switch needs the themed file.
 */
#include <gmock/gmock.h>

#include "content/bundles/asset_bundle_manager.h"
#include "content/bundles/avatar_loader.h"
#include "content/bundles/image_ab.h"
#include "content/bundles/particles_ab.h"
#include "content/bundles/selectable_ab.h"
#include "platform/widgets/image.h"
#include "platform/widgets/particles.h"
#include "platform/widgets/selectable.h"
#include "support/bundles.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using AssetBundleManager::ReloadAssetBundleTheme;

class ObjectABTest : public EngineTest {
 protected:
  SceneObject& object = AddCanvas().AddChild("Object");
};

TEST_F(ObjectABTest, AnImageFollowsItsThemeAndKeepsItsSpriteWhenOneIsMissing) {
  auto& image = object.Add<Image>();
  auto& skin = object.Add<ImageAB>(ABAddress("cards", "10S"));
  skin.autoSetNativeSize = true;
  RunFrames();
  const SpritePtr classic = image.GetSprite();
  ASSERT_NE(classic, nullptr);
  EXPECT_NEAR(object.Rect().Size().x, 70, 0.5);
  EXPECT_NEAR(object.Rect().Size().y, 98, 0.5);

  Download("cards.bold_md");
  ReloadAssetBundleTheme("cards", "bold", true);
  const SpritePtr bold = image.GetSprite();
  EXPECT_NE(bold, classic);
  EXPECT_EQ(bold->name, "10S");

  // Neither a missing sprite nor an empty address clears the image, and the two calls together log
  // one message.
  skin.Set({"cards", "Joker"});
  skin.Set({});
  EXPECT_EQ(image.GetSprite(), bold);
  EXPECT_EQ(CountLogged("not found on any assetbundle"), 1);

  // The skin's listener has to go with the object, or the next theme change would call a destroyed
  // component.
  object.DestroyNow();
  EXPECT_FALSE(AssetBundleManager::GetAssetBundle("cards")->OnAssetBundleChanged.HasListeners());
}

TEST_F(ObjectABTest, AButtonKeepsTheStatesThatAreMissing) {
  auto& image = object.Add<Image>();
  auto& button = object.Add<Button>();
  // Set by hand beforehand, so that a kept state can be told from one that was never filled.
  const auto pressed = std::make_shared<Sprite>();
  button.SetStateSprites({.pressed = pressed});
  auto& skin = object.Add<SelectableAB>();
  skin.spriteNormal = ABAddress("jorvane", "Button-Flat_9slice");
  skin.spriteDisabled = ABAddress("jorvane", "Button-Border_9slice");
  skin.spritePressed = ABAddress("jorvane", "Missing");
  RunFrames();

  EXPECT_NEAR(image.GetSprite()->border.left, 26, 0.5);
  // The selected state was given no address, so it shows the normal sprite.
  EXPECT_EQ(button.GetStateSprites().selected, image.GetSprite());
  EXPECT_EQ(button.GetStateSprites().disabled->name, "Button-Border_9slice");
  EXPECT_EQ(button.GetStateSprites().pressed, pressed);
}

TEST_F(ObjectABTest, ASheetHoldsTheSpritesThatWereFound) {
  auto& particles = object.Add<Particles>();
  // Four sprites are there at first and one of three addresses is missing, so a size of 2 shows
  // that the list is replaced, without gaps.
  particles.sprites.resize(4, std::make_shared<Sprite>());
  object.Add<JV_ParticlesTextureSheetAnimationAB>().textureSheetSprites = {
      ABAddress("cards", "KH"), ABAddress("cards", "Joker"), ABAddress("cards", "2C")};
  RunFrames();
  ASSERT_EQ(particles.sprites.size(), 2u);
  EXPECT_EQ(particles.sprites[0]->name + particles.sprites[1]->name, "KH2C");
}

struct Creator : Component, IAvatarCreator {
  void Setup(AvatarIdentifier identifier) override { seat = identifier; }
  // Stays empty until Setup runs, so a forgotten call can't pass for a seat.
  std::optional<AvatarIdentifier> seat;
};

TEST_F(ObjectABTest, EveryLoadReplacesTheAvatarAndTellsItItsSeat) {
  // The child is named after the bundle's first sprite, so its name tells which theme it was built
  // from.
  RegisterBundleTemplate("Avatar", [](SceneObject& parent, auto& description) -> SceneObject& {
    return parent.AddChild(description.sprites.front()->name).template Add<Creator>().Object();
  });
  SceneObject& seat = Instantiate(
      [](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddChild("Seat");
        auto& loader = root.Add<JV_AvatarLoader>();
        loader.sceneObjectAB = root.Add<JV_SceneObjectAB>();
        loader.sceneObjectAB->sceneObjectAddress = ABAddress("avatars", "Avatar");
        loader.identifier = AvatarIdentifier::North;
        return root;
      },
      object);
  RunFrames();
  EXPECT_EQ(seat.Child(0).Name(), "Avatar_Amara");

  Download("avatars.animals_md");
  ReloadAssetBundleTheme("avatars", "animals", true);
  ASSERT_EQ(seat.ChildCount(), 1);
  EXPECT_EQ(seat.Child(0).Name(), "Avatar_Fox");
  EXPECT_EQ(seat.Child(0).Require<Creator>().seat, AvatarIdentifier::North);

  // Unlike the image, which keeps its sprite, the seat is cleared when the new theme yields no
  // avatar.
  Download("avatars.empty_md", {});
  ReloadAssetBundleTheme("avatars", "empty", true);
  EXPECT_EQ(seat.ChildCount(), 0);
}

}  // namespace
}  // namespace Jorvane
