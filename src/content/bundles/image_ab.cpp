/*
 * Loads a sprite from its bundle address and puts it on the object's `Image`, which is looked up
 * once and then remembered.
 */
#include "content/bundles/image_ab.h"

#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"

namespace Jorvane {

void ImageAB::Set(const ABAddress& address) {
  spriteNormal = address;
  LoadAssets();
}

void ImageAB::LoadAssets() {
  SpritePtr sprite = Load<Sprite>(spriteNormal);
  // A failed load leaves the picture shown before.
  if (!sprite) return;
  imgReference().SetSprite(std::move(sprite));
  if (autoSetNativeSize) imgReference().SetNativeSize();
}

Image& ImageAB::imgReference() {
  if (!imgReference_) imgReference_ = Object().Require<Image>();
  return *imgReference_;
}

}  // namespace Jorvane
