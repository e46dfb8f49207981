#pragma once

#include <typeinfo>

#include "platform/engine/scene_object.h"

// Components of which there is one. A subclass that overrides a hook calls the base's first.

namespace Jorvane {

namespace detail {
SceneObject& MakeSingletonObject(const std::type_info& type);
void DestroyDuplicateSingleton(SceneObject& object, const std::type_info& type);
}  // namespace detail

// Survives scene changes, and is created on first use if no scene has placed it. A second one
// destroys itself, at the end of the frame.
template <typename T>
class SceneSingleton : public Component {
 public:
  static T& instance() {
    if (!registered_) registered_ = detail::MakeSingletonObject(typeid(T)).template Add<T>();
    return static_cast<T&>(*registered_);
  }
  // Never creates the instance.
  static bool instanceNotNull() { return static_cast<bool>(registered_); }

 protected:
  void OnCreate() override {
    Object().KeepAcrossScenes();
    if (!registered_) registered_ = *this;
    if (IsDuplicate()) detail::DestroyDuplicateSingleton(Object(), typeid(T));
  }

  bool IsDuplicate() const { return registered_.Get() != this; }

 private:
  static inline Ref<Component> registered_;
};

// Is placed in a scene and never created on demand. A second one lives on, unregistered.
template <typename T>
class SoftSceneSingleton : public Component {
 public:
  // Null while there is none.
  static T* instance() { return static_cast<T*>(registered_.Get()); }

 protected:
  void OnCreate() override {
    if (!registered_) registered_ = *this;
  }
  void OnDestroy() override {
    if (registered_.Get() == this) registered_ = nullptr;
  }

 private:
  static inline Ref<Component> registered_;
};

}  // namespace Jorvane
