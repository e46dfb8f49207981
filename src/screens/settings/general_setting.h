#pragma once

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"

namespace Jorvane {

// A row of the settings tab. Unlike an option row, it saves only when its sheet closes.
class IGeneralSetting : public Component {
 public:
  bool modified() const { return modified_; }
  void SetModified(bool modified) {
    if (std::exchange(modified_, modified) != modified)
      OnSettingModifiedStateChanged.Raise(modified);
  }

  // Every time the tab is shown.
  virtual void Init() = 0;
  // Tells whether the sheet may close.
  virtual Task<bool> Save() = 0;

  Event<bool> OnSettingModifiedStateChanged;

 private:
  bool modified_ = false;
};

}  // namespace Jorvane
