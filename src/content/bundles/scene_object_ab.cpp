/*
 * Destroys the hosted object on each load and, given a description, builds and announces its
 * successor.
 */
#include "content/bundles/scene_object_ab.h"

#include "platform/engine/scene_object.h"

namespace Jorvane {

void JV_SceneObjectAB::LoadAssets() {
  if (sceneObject) sceneObject->DestroyNow();
  const auto description = Load<ObjectDescription>(sceneObjectAddress);
  if (!description) return;
  sceneObject = InstantiateFromBundle(*description, Object());
  // Raised last, so that listeners already find the new object in `sceneObject`.
  OnSceneObjectCreated.Raise(*sceneObject);
}

}  // namespace Jorvane
