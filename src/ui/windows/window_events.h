#pragma once

#include "platform/engine/event.h"
#include "platform/formats/enum.h"

namespace Jorvane {

class SceneObject;

JV_ENUM(MrecPlacement, (genericModal, 0), (roundEnded, 1), (gameEnded, 2));

// What the windows tell the floors above them.
struct WindowEvents {
  // For the ad service. `y` is the ad's top edge, in pixels from the top of the screen.
  static inline Event<int /*y*/, MrecPlacement, SceneObject& /*window*/> OnRequestMrec;
  static inline Event<> OnHideMrec;
  static inline Event<> OnRequestBottomBanner;
  static inline Event<> OnHideBottomBanner;

  // For analytics: a window with room for an MREC has finished showing.
  static inline Event<MrecPlacement> OnMrecSheetShown;
};

}  // namespace Jorvane
