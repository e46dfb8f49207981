#pragma once

#include <vector>

#include "content/bundles/avatar_loader.h"
#include "core/settings/color_roles.h"
#include "platform/engine/texture.h"

namespace Jorvane {

class Image;
class ImageAB;
class JV_ColorImage;
class LocalizedText;

// The picture of a seat's player.
class JV_AvatarImage : public Component, public IAvatarCreator {
 public:
  Ref<Image> img;
  Ref<ImageAB> imgAdress;

  // Called once the picture has been chosen.
  void Setup(AvatarIdentifier) override {}
  void SetExplicitSprite(SpritePtr sprite);
  void SetImageAB(const ABAddress& abAdress);
};

// An avatar of a partnership game: it wears its team's colour, and has a name that suits its
// picture. The names are the text "JV_" + the sprite's name, joined by "_".
class JV_AvatarImage_KVD : public JV_AvatarImage {
 public:
  std::vector<Ref<JV_ColorImage>> objectsToColor;
  Ref<LocalizedText> txt;  // Optional.

  static JV_Color GetColorFromIdentifier(AvatarIdentifier avatar_identifier);

  void Setup(AvatarIdentifier avatar_identifier) override;

 private:
  void PickName();
};

}  // namespace Jorvane
