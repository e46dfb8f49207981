/*
 * Passes `identifier`, as it stands at that moment, to a newly created object that has an
 * `IAvatarCreator`; others are ignored.
 */
#include "content/bundles/avatar_loader.h"

#include "platform/engine/scene_object.h"

namespace Jorvane {

void JV_AvatarLoader::OnCreate() {
  sceneObjectAB->OnSceneObjectCreated.Subscribe(*this, [this](SceneObject& avatar) {
    if (auto* creator = avatar.Get<IAvatarCreator>()) creator->Setup(identifier);
  });
}

}  // namespace Jorvane
