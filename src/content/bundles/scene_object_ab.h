#pragma once

#include "content/bundles/object_ab.h"

namespace Jorvane {

// Hosts, as its child, an object that a bundle describes. Every load replaces the object.
class JV_SceneObjectAB : public ObjectAB {
 public:
  void LoadAssets() override;

  PathAB sceneObjectAddress;
  Ref<SceneObject> sceneObject;
  Event<SceneObject&> OnSceneObjectCreated;

 private:
  void RemovePathABListeners() override { sceneObjectAddress.RemoveListener(); }
};

}  // namespace Jorvane
