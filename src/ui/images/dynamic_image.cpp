/*
 * Shows a bundle's picture, a web picture or one after the other, and both ways end in
 * `OnSpriteApplied`, which hides the loading animation and fades the image in. A bundle's picture
 * calls it directly, a web picture through a callback.
 */
#include "ui/images/dynamic_image.h"

#include "content/bundles/asset_bundle_manager.h"
#include "platform/widgets/widget_tweens.h"

namespace Jorvane {

void JV_DynamicImage::OnCreate() {
  if (!imageAb) imageAb = Object().Get<ImageAB>();
  if (!imageWeb) imageWeb = Object().Get<ImageFromWeb>();
  if (imageWeb) ListenToWebImage();
}

void JV_DynamicImage::ListenToWebImage() {
  // The callback is kept by another component, so it checks that this one still exists.
  imageWeb->OnSpriteApplied = [self = Ref(*this)] {
    if (self) self->OnSpriteApplied();
  };
}

void JV_DynamicImage::Set(const ABAddress& address) {
  if (!AssetBundleManager::Exists(address)) return;
  OnSpriteApplied();
  imageAb->Set(address);
}

void JV_DynamicImage::Set(std::string filename, std::string url) {
  // Must come before the load, since a cached picture is applied within `Set` itself.
  ListenToWebImage();
  imageWeb->Set(std::move(filename), std::move(url));
}

void JV_DynamicImage::Set(const ABAddress& address, std::string filename, std::string url) {
  Set(address);
  Set(std::move(filename), std::move(url));
}

void JV_DynamicImage::OnSpriteApplied() {
  if (loadingAnimation) loadingAnimation->SetActive(false);
  tween::Fade(imageAb->imgReference(), 1, 0.2f);
}

}  // namespace Jorvane
