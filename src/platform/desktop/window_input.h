#pragma once

#include "platform/desktop/sdl_canvas.h"
#include "platform/engine/input.h"

namespace Jorvane::desktop {

// Turns a window's mouse and keyboard into the engine's input. The mouse reaches the screen where
// the canvas shows it; a press or a turn of the wheel on a bar beside it reaches nothing.
class WindowInput {
 public:
  WindowInput(SDL_Window& window, const SdlCanvas& canvas) : window_(window), canvas_(canvas) {}

  // Returns whether the event meant anything to the app.
  bool Forward(const SDL_Event& event);
  void CancelTouch() { Touch(TouchInput::Phase::Cancel); }
  // Text input, and with it the desktop's input method, is on only while a field has the focus.
  void OfferKeyboardIfWanted() const;

 private:
  void MoveMouse(int x, int y);
  bool Touch(TouchInput::Phase phase);

  SDL_Window& window_;
  const SdlCanvas& canvas_;
  // In the screen's world coordinates, which may lie beyond it.
  Vec2 mouse_;
  bool mouseOnScreen_ = false;
  bool touching_ = false;
};

}  // namespace Jorvane::desktop
