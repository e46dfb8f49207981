#include "core/services/scene_singleton.h"

#include "core/log/log.h"

namespace Jorvane::detail {

SceneObject& MakeSingletonObject(const std::type_info& type) {
  SceneObject& object = SceneObject::World().AddChild(FullTypeName(type));
  // At once, because inside a template the creation hook comes later.
  object.KeepAcrossScenes();
  return object;
}

void DestroyDuplicateSingleton(SceneObject& object, const std::type_info& type) {
  EngineLog::Write(LogType::Warning, fmt::format("{} is a second {}, and will be destroyed.",
                                                 object.Name(), FullTypeName(type)));
  object.Destroy();
}

}  // namespace Jorvane::detail
