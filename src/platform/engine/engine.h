#pragma once

#include "platform/engine/event.h"
#include "platform/engine/host.h"
#include "platform/engine/renderer.h"

namespace Jorvane {

// The steps of a frame that the widgets supply.
class UiStages {
 public:
  virtual ~UiStages() = default;

  virtual void DeliverInput() = 0;
  virtual void Layout() = 0;
  virtual DrawList Draw() = 0;
};

// The frame loop. One exists at a time; the host decides when its frames run.
class Engine {
 public:
  // Raised at the start of every frame, for platform code that has something to poll.
  static Event<>& OnFrameBegins();

  // The app's way to end itself: the host then pauses it and quits.
  static void RequestQuit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();

  Engine(Host host, UiStages& ui);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys every scene object and drops all waiting work.
  ~Engine();

  // One frame but for its drawing: input; the main-thread queue; start hooks; update hooks; timers
  // and waiting tasks; tweens; layout; end-of-frame tasks; destruction.
  void Update(double realSeconds);
  // Draws if anything has changed since the last drawing, and returns whether it did.
  bool DrawIfChanged();
  int LastDrawCallCount() const { return drawCalls_; }

  // Pausing takes the focus away too, and resuming gives it back.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }
  // Pauses, so that everything is saved, then runs the quit hooks.
  void Quit();

 private:
  void SettleScene();

  Host host_;
  UiStages& ui_;
  bool paused_ = false;
  bool focused_ = true;
  int drawCalls_ = 0;
};

}  // namespace Jorvane
