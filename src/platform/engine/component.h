#pragma once

#include "platform/engine/tracked.h"

namespace Jorvane {

class LayoutRect;
class SceneObject;

// One behaviour of a scene object. Its hooks run in this order:
//
//   OnCreate    once, when the template that added it has finished (at once outside a template),
//               whether or not the object is active; components in the order they were added
//   OnEnable    whenever it starts running: it is enabled and its object is active in the scene
//   OnStart     once, before its first update and before it is first laid out or drawn
//   OnUpdate    every frame while it is running
//   OnDisable   whenever it stops running
//   OnDestroy   once
//
// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not yet available in a constructor.
  SceneObject& Object() const { return *object_; }
  LayoutRect& Rect() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsRunning() const { return running_; }

  // Destroys this component alone, at once. Its memory lasts until the end of the frame.
  void Remove();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // This version takes the component off the update list, so an override must not call it.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These reach the components that are running.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool retired_ = false;
};

}  // namespace Jorvane
