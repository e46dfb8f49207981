#pragma once

#include <map>
#include <vector>

#include "content/bundles/avatar_loader.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"

namespace Jorvane {

class JV_AvatarImage;

JV_ENUM(AvatarImageMode, (EmbededInTemplate), (ExplicitSprite), (RandomFromList), (ExplicitABAdress));

// Builds one seat's avatar as its child, and gives it a picture.
class JV_AvatarCreator : public Component, public IAvatarCreator {
 public:
  // The picture that each seat has drawn at random. It starts over when a seat draws again.
  static inline std::map<AvatarIdentifier, int> spriteOrderDictionary;

  AvatarImageMode avatarImageMode = AvatarImageMode::EmbededInTemplate;
  SpritePtr westSprite, eastSprite, northSprite, southSprite;
  // Without duplicates there must be a sprite for every seat.
  std::vector<SpritePtr> spritesList;
  bool allowDuplicates = false;
  ABAddress westSpriteAddress, eastSpriteAddress, northSpriteAddress, southSpriteAddress;

  // Each builds a `JV_AvatarImage`.
  bool UseGlobalTemplate = false;
  Template GlobalTemplate;
  Template westTemplate, eastTemplate, northTemplate, southTemplate;

  // From the last `Setup`.
  AvatarIdentifier avatarIdentifier = AvatarIdentifier::East;
  Ref<JV_AvatarImage> avatar;

  void Setup(AvatarIdentifier avatarIdentifier) override;

 private:
  Template SeatsTemplate() const;
  void ShowPicture();
  SpritePtr DrawSprite() const;
};

}  // namespace Jorvane
