#pragma once

#include "content/bundles/object_ab.h"

namespace Jorvane {

class Image;

// Skins the `Image` on its own object.
class ImageAB : public ObjectAB {
 public:
  ImageAB() = default;
  explicit ImageAB(const ABAddress& address) : spriteNormal(address) {}

  // Shows the sprite at `address` at once.
  void Set(const ABAddress& address);
  void LoadAssets() override;
  Image& imgReference();

  PathAB spriteNormal;
  bool autoSetNativeSize = false;

 private:
  void RemovePathABListeners() override { spriteNormal.RemoveListener(); }

  Ref<Image> imgReference_;
};

}  // namespace Jorvane
