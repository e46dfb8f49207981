#include "platform/desktop/window_input.h"

#include <optional>
#include <utility>

namespace Jorvane::desktop {
namespace {

constexpr std::pair<SDL_Keycode, KeyInput> kKeys[] = {
    {SDLK_BACKSPACE, KeyInput::Backspace}, {SDLK_DELETE, KeyInput::Delete},
    {SDLK_RETURN, KeyInput::Enter},        {SDLK_KP_ENTER, KeyInput::Enter},
    {SDLK_LEFT, KeyInput::Left},           {SDLK_RIGHT, KeyInput::Right},
    {SDLK_HOME, KeyInput::Home},           {SDLK_END, KeyInput::End},
};

bool Push(InputEvent event) {
  Input::Push(std::move(event));
  return true;
}

bool ForwardKey(const SDL_Keysym& pressed) {
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
    const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
    return pasted && Push(TextInput{pasted.get()});
  }
  for (const auto& [code, key] : kKeys) {
    if (code == pressed.sym) return Push(key);
  }
  return false;
}

}  // namespace

bool WindowInput::Forward(const SDL_Event& event) {
  using enum TouchInput::Phase;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      MoveMouse(event.button.x, event.button.y);
      return event.button.button == SDL_BUTTON_LEFT && mouseOnScreen_ && Touch(Down);
    // A finger that has slid off the screen is lifted there all the same.
    case SDL_MOUSEBUTTONUP:
      MoveMouse(event.button.x, event.button.y);
      return event.button.button == SDL_BUTTON_LEFT && Touch(Up);
    case SDL_MOUSEMOTION:
      MoveMouse(event.motion.x, event.motion.y);
      return Touch(Move);
    case SDL_MOUSEWHEEL:
      return mouseOnScreen_ &&
             Push(WheelInput{mouse_, {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_TEXTINPUT:
      return Push(TextInput{event.text.text});
    case SDL_KEYDOWN:
      return ForwardKey(event.key.keysym);
    default:
      return false;
  }
}

void WindowInput::OfferKeyboardIfWanted() const {
  const bool wanted = Input::IsKeyboardWanted();
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowInput::MoveMouse(int x, int y) {
  // On a dense display one of the window's units is more than a pixel.
  int width = 1, height = 1;
  SDL_GetWindowSize(&window_, &width, &height);
  const SDL_Point pixels = canvas_.Size();
  const Vec2 inWindow{(x + 0.5f) * pixels.x / width, (y + 0.5f) * pixels.y / height};
  const Letterbox box = canvas_.Fit();
  const Vec2 onScreen = box.ToScreen(inWindow);
  mouse_ = {onScreen.x, static_cast<float>(canvas_.ScreenSize().y) - onScreen.y};
  mouseOnScreen_ = box.Shows(inWindow);
}

bool WindowInput::Touch(TouchInput::Phase phase) {
  using enum TouchInput::Phase;
  // A hovering mouse is no finger.
  if (touching_ == (phase == Down)) return false;
  touching_ = phase == Down || phase == Move;
  return Push(TouchInput{phase, mouse_});
}

}  // namespace Jorvane::desktop
