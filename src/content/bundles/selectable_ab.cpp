/*
 * Loads the sprites of a control's states and puts them on its image and into its state table. The
 * normal sprite goes to the image first, because the selected state is then read back from there.
 */
#include "content/bundles/selectable_ab.h"

#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/selectable.h"

namespace Jorvane {

void SelectableAB::LoadAssets() {
  // Falls back to the sprite in place, so an empty address or a failed load changes nothing.
  const auto loadOr = [this](PathAB& path, const SpritePtr& current) {
    const SpritePtr sprite = Load<Sprite>(path);
    return sprite ? sprite : current;
  };
  Selectable& selectable = reference();
  // The target is only filled in by the control's creation hook, which may be still to come.
  auto* target = dynamic_cast<Image*>(selectable.targetGraphic.Get());
  Image& image = target ? *target : Object().Require<Image>();
  image.SetSprite(loadOr(spriteNormal, image.GetSprite()));

  // Works on a local copy, which takes effect only with `SetStateSprites`.
  Selectable::StateSprites states = selectable.GetStateSprites();
  states.disabled = loadOr(spriteDisabled, states.disabled);
  states.highlighted = loadOr(spriteHighlighted, states.highlighted);
  states.pressed = loadOr(spritePressed, states.pressed);
  states.selected = image.GetSprite();
  selectable.SetStateSprites(std::move(states));
}

Selectable& SelectableAB::reference() {
  if (!reference_) reference_ = Object().Require<Selectable>();
  return *reference_;
}

void SelectableAB::RemovePathABListeners() {
  for (PathAB* path : {&spriteNormal, &spritePressed, &spriteDisabled, &spriteHighlighted}) {
    path->RemoveListener();
  }
}

}  // namespace Jorvane
