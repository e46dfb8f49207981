#pragma once

#include <memory>

#include "platform/engine/component.h"

namespace Jorvane {

// Calls the hooks of components, and keeps what has been destroyed until the frame is over.
// For the engine's own use.
class Lifecycle {
 public:
  // While one exists, new components wait for their creation hooks.
  class Construction {
   public:
    Construction();
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();
  };

  static void Introduce(Component& component);
  static void UpdateRunning(Component& component);
  static void Retire(Component& component);

  static void StartNewComponents();
  static void UpdateComponents();
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool hasFocus);
  static void NotifyQuit();

  static void DestroyAtEndOfFrame(SceneObject& object);
  static void FreeAtEndOfFrame(std::shared_ptr<void> remains);
  static void DestroyCondemned();

 private:
  static void CreateWaitingComponents();
};

}  // namespace Jorvane
