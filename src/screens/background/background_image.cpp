/*
 * Shows the background picture and sets its address again when the background option changes. The
 * component listens only while it is enabled, and the template puts it on the object that carries
 * the picture.
 */
#include "screens/background/background_image.h"

#include "app/adapter/jorvane_adapter.h"
#include "content/bundles/image_ab.h"
#include "core/settings/game_settings.h"
#include "ui/kit/basics.h"

namespace Jorvane {
namespace {

ABAddress BackgroundAddress() {
  // The bundle name comes from the settings at each call, while the alias is fixed.
  return {JV_GameSettings::Get().backgroundBundleName,
          JV_BackgroundImage::GetBackgroundSpriteAlias()};
}

}  // namespace

void JV_BackgroundImage::OnCreate() {
  backgroundImageAB = Object().Require<ImageAB>();
}

void JV_BackgroundImage::OnEnable() {
  JorvaneAdapter::OnGameOptionModifiedEvent.Subscribe(*this,
                                                      &JV_BackgroundImage::OnGameOptionModified);
}

void JV_BackgroundImage::OnDisable() {
  JorvaneAdapter::OnGameOptionModifiedEvent.Unsubscribe(*this);
}

void JV_BackgroundImage::OnGameOptionModified(const std::string& optionName) {
  // The option is named after the bundle itself, so changes to other options leave the picture
  // alone.
  if (optionName == JV_GameSettings::Get().backgroundBundleName)
    backgroundImageAB->Set(BackgroundAddress());
}

SceneObject& BackgroundTemplate(SceneObject& parent) {
  SceneObject& root =
      kit::Picture(parent, "Background", BackgroundAddress(), Image::Mode::Covering).Object();
  root.Add<JV_BackgroundImage>();
  return root;
}

}  // namespace Jorvane
