/*
 * Supplies the avatar in stages. `AvatarTemplate` makes just a loader that points at the bundle
 * object "Avatar"; the template registered for that name makes a creator holding the theme's
 * sprites; and the creator builds the portrait for its seat.
 */
#include "ui/avatars/avatar_template.h"

#include "content/bundles/image_ab.h"
#include "content/localization/localized_text.h"
#include "platform/engine/asset_bundle.h"
#include "ui/avatars/avatar_creator.h"
#include "ui/avatars/avatar_image.h"
#include "ui/kit/basics.h"
#include "ui/palette/color_components.h"

namespace Jorvane {
namespace {

SceneObject& PortraitTemplate(SceneObject& parent) {
  SceneObject& root = kit::Group(parent, "Portrait");
  auto& avatar = root.Add<JV_AvatarImage_KVD>();
  // The white rim parts the team's colour from a table of much the same.
  kit::RaisedFace(root, kit::Ink::Card, {.radius = Shape::kRound});
  // Inset by 1.5 under a picture inset by 4.5, the team's colour shows as a ring 3 units wide. The
  // colour given here lasts until `Setup` sets the seat's own.
  const Image& ring = kit::Box(root, "Team", JV_Color::tertiary, {.radius = Shape::kRound});
  ring.Rect().Fill(Padding::All(1.5f));
  avatar.objectsToColor = {ring.Object().Require<JV_ColorImage>()};
  avatar.imgAdress = kit::Picture(root, "Picture");
  avatar.imgAdress->Rect().Fill(Padding::All(4.5f));
  // Taken from the picture itself, so a sprite set directly and one loaded by address appear in
  // the same place.
  avatar.img = avatar.imgAdress->imgReference();
  return root;
}

SceneObject& NamedPortraitTemplate(SceneObject& parent) {
  SceneObject& root = PortraitTemplate(parent);
  const kit::Font font = kit::Type::Small.Sized(12).Centered().OneLine();
  LocalizedText& name = kit::Text(root, "Name", "", font, kit::Ink::OnDark);
  name.Rect().Place(Anchor::Top, {0, 20}, {72, 16});
  // Setting `txt` is what makes the avatar's `Setup` pick a name; the plain portrait, used for
  // South, leaves it unset.
  root.Require<JV_AvatarImage_KVD>().txt = name;
  return root;
}

// What the object "Avatar" of every avatar theme is built with.
SceneObject& CreatorTemplate(SceneObject& parent, const ObjectDescription& theme) {
  auto& creator = kit::Group(parent, theme.name).Add<JV_AvatarCreator>();
  // Duplicates stay off by default, so a theme needs at least one sprite for every seat that
  // draws.
  creator.avatarImageMode = AvatarImageMode::RandomFromList;
  creator.spritesList = theme.sprites;
  creator.westTemplate = creator.northTemplate = creator.eastTemplate = NamedPortraitTemplate;
  creator.southTemplate = PortraitTemplate;
  return creator.Object();
}

}  // namespace

SceneObject& AvatarTemplate(SceneObject& parent, AvatarIdentifier seat) {
  RegisterBundleTemplate("Avatar", CreatorTemplate);
  SceneObject& root = kit::Group(parent, "AvatarLoader");
  auto& loader = root.Add<JV_AvatarLoader>();
  loader.identifier = seat;
  loader.sceneObjectAB = root.Add<JV_SceneObjectAB>();
  loader.sceneObjectAB->sceneObjectAddress = ABAddress("avatars", "Avatar");
  return root;
}

}  // namespace Jorvane
