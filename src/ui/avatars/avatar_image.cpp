/*
 * Sets an avatar's picture from a sprite or a bundle address, and gives the partnership avatar its
 * team colour and a name to match the picture.
 */
#include "ui/avatars/avatar_image.h"

#include "content/bundles/image_ab.h"
#include "content/localization/localization_controller.h"
#include "content/localization/localized_text.h"
#include "core/common/chance.h"
#include "core/log/debug.h"
#include "ui/palette/color_components.h"

namespace Jorvane {

void JV_AvatarImage::SetExplicitSprite(SpritePtr sprite) {
  img->SetSprite(std::move(sprite));
}

void JV_AvatarImage::SetImageAB(const ABAddress& abAdress) {
  imgAdress->Set(abAdress);
}

JV_Color JV_AvatarImage_KVD::GetColorFromIdentifier(AvatarIdentifier avatar_identifier) {
  // Partners sit opposite each other, so East and West share one colour and the remaining seats
  // the other.
  const bool opponent =
      avatar_identifier == AvatarIdentifier::East || avatar_identifier == AvatarIdentifier::West;
  return opponent ? JV_Color::secondary : JV_Color::tertiary;
}

void JV_AvatarImage_KVD::Setup(AvatarIdentifier avatar_identifier) {
  for (const auto& image : objectsToColor) image->Set(GetColorFromIdentifier(avatar_identifier));
  // A failed name lookup is logged and goes no further, leaving the avatar with its colour and
  // picture.
  try {
    if (txt) PickName();
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::JV);
  }
}

void JV_AvatarImage_KVD::PickName() {
  const SpritePtr& sprite = img->GetSprite();
  // A sprite called "fox" looks up "JV_fox"; if that text is "Ann_Bea", either "Ann" or "Bea" is
  // shown.
  const std::string names =
      JV_LocalizationController::GetString("JV_" + (sprite ? sprite->name : ""), {""});
  txt->ForceText(std::string(PickRandom(Split(names, '_'))));
}

}  // namespace Jorvane
