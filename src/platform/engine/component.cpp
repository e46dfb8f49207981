#include "platform/engine/component.h"

#include "platform/engine/lifecycle.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

LayoutRect& Component::Rect() const {
  return object_->Rect();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->RequestLayout();
  Lifecycle::UpdateRunning(*this);
}

void Component::Remove() {
  if (retired_) return;
  Lifecycle::Retire(*this);
  Expire();
  object_->Release(*this);
}

}  // namespace Jorvane
