/*
 * Makes a seat's avatar: it chooses the template, instantiates it under this object, gives it a
 * picture according to the mode, and only then calls the avatar's own `Setup`. Random pictures are
 * recorded in a map that all creators share, which is how one seat avoids the picture of another.
 */
#include "ui/avatars/avatar_creator.h"

#include <numeric>

#include "core/common/chance.h"
#include "ui/avatars/avatar_image.h"

namespace Jorvane {
namespace {

template <typename T>
T BySeat(AvatarIdentifier seat, const T& east, const T& west, const T& south, const T& otherwise) {
  switch (seat) {
    case AvatarIdentifier::East:
      return east;
    case AvatarIdentifier::West:
      return west;
    case AvatarIdentifier::South:
      return south;
    default:
      return otherwise;
  }
}

}  // namespace

void JV_AvatarCreator::Setup(AvatarIdentifier avatarIdentifier) {
  this->avatarIdentifier = avatarIdentifier;
  const Template build = SeatsTemplate();
  if (!build) return;
  avatar = Instantiate(build, Object()).Get<JV_AvatarImage>();
  if (!avatar) return;
  // The picture comes first because the avatar's `Setup` may derive a name from the sprite it
  // finds.
  ShowPicture();
  avatar->Setup(avatarIdentifier);
}

Template JV_AvatarCreator::SeatsTemplate() const {
  if (UseGlobalTemplate) return GlobalTemplate;
  // North is handled apart so that an unknown seat gets an empty template, and thus no avatar. For
  // pictures, `BySeat` falls back to north's instead.
  if (avatarIdentifier == AvatarIdentifier::North) return northTemplate;
  return BySeat(avatarIdentifier, eastTemplate, westTemplate, southTemplate, Template());
}

void JV_AvatarCreator::ShowPicture() {
  switch (avatarImageMode) {
    case AvatarImageMode::EmbededInTemplate:
      return;
    case AvatarImageMode::RandomFromList:
      return avatar->SetExplicitSprite(DrawSprite());
    case AvatarImageMode::ExplicitSprite:
      return avatar->SetExplicitSprite(
          BySeat(avatarIdentifier, eastSprite, westSprite, southSprite, northSprite));
    case AvatarImageMode::ExplicitABAdress:
      return avatar->SetImageAB(BySeat(avatarIdentifier, eastSpriteAddress, westSpriteAddress,
                                       southSpriteAddress, northSpriteAddress));
  }
}

SpritePtr JV_AvatarCreator::DrawSprite() const {
  // A seat drawing again starts a new round for everyone. With four sprites, if East holds 2 and
  // West 0, South picks from 1 and 3; East's next draw has all four again.
  if (spriteOrderDictionary.contains(avatarIdentifier)) spriteOrderDictionary.clear();
  std::vector<int> candidates(spritesList.size());
  std::iota(candidates.begin(), candidates.end(), 0);
  if (!allowDuplicates) {
    for (const auto& [seat, taken] : spriteOrderDictionary) std::erase(candidates, taken);
  }
  const int index = PickRandom(candidates);
  spriteOrderDictionary[avatarIdentifier] = index;
  return spritesList[index];
}

}  // namespace Jorvane
