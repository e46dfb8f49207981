#pragma once

#include "platform/engine/scene_object.h"

namespace Jorvane {

// A component that works on the `T` of its own object.
template <typename T>
class ComponentReference : public Component {
 public:
  // Null while the object has no `T`.
  T* referenceComponent() const {
    if (!reference_) reference_ = Object().template Get<T>();
    return reference_.Get();
  }

 private:
  mutable Ref<T> reference_;
};

}  // namespace Jorvane
