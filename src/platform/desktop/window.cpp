/*
 * Opens the app's window and runs the engine in it until the window is closed, SIGINT or SIGTERM
 * arrives, or the engine is asked to quit. Each turn of Run sleeps until an event comes or a frame
 * is due, handles what has come, then runs a frame if it is time. The pace rests on two time
 * points: when the last frame began, and when input or drawing last happened.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <utility>

#include <SDL_image.h>

#include "platform/desktop/images.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/window_input.h"
#include "platform/engine/game_time.h"

namespace Jorvane::desktop {
namespace {

using namespace std::chrono_literals;
using Ticker = std::chrono::steady_clock;

constexpr ScreenInfo kCommonPhone{1080, 2340, 440};
// Of the desktop, leaving room for a title bar.
constexpr float kLargestShare = 0.9f;

// After this long with no input and nothing to draw, frames only come often enough for timers.
constexpr auto kIdleAfter = 500ms;
constexpr auto kIdleFrame = 50ms;
// A signal does not wake SDL.
constexpr auto kSignalPoll = 200ms;

// Set in the signal handler, which may do little more than this, and read at each turn of Run's
// loop.
std::atomic<bool> endSignalled = false;

struct Display : Subsystem {
  Display() : Subsystem(SDL_INIT_VIDEO, "find a display") {
    // Left to itself, SDL settles for a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Either driver is accepted when a hint or the environment asked for it by name.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw std::runtime_error("There is no display to open a window on.");
    }
    // A card game is no reason to keep the screen awake, or to switch the desktop's effects off.
    SDL_EnableScreenSaver();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
};

SDL_Window* OpenWindow(const Window::Options& options) {
  const ScreenInfo screen = options.screen.value_or(kCommonPhone);
  // Starts as the screen's own size, so that if SDL cannot tell the bounds, `room` is 1.
  SDL_Rect desktop{0, 0, screen.width, screen.height};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A requested screen that fits opens at full size. Otherwise, the default phone on a usable
  // desktop of 1920 by 1040 has room for 0.44 of its height, so the scale is 0.4 and the window
  // about 432 by 936.
  const float room = std::min(1.f * desktop.w / screen.width, 1.f * desktop.h / screen.height);
  const float scale = options.screen && room >= 1 ? 1 : std::min(1.f, room * kLargestShare);

  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(screen.width * scale),
                       static_cast<int>(screen.height * scale), SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw SdlError("open a window");
  return window;
}

}  // namespace

class Window::Shell {
 public:
  explicit Shell(const Options& options)
      : window_(OpenWindow(options)),
        canvas_(*window_, SDL_RENDERER_PRESENTVSYNC),
        input_(*window_, canvas_) {
    const ScreenInfo wanted = options.screen.value_or(kCommonPhone);
    // Density shrinks with the width, so the screen keeps its size in inches: 432 pixels for a
    // phone of 1080 at 440 gives 176.
    dpi_ = wanted.dpi * canvas_.ScreenSize().x / wanted.width;
    if (const Surface icon{IMG_Load(options.icon.c_str())}) {
      SDL_SetWindowIcon(window_.get(), icon.get());
    }
    // At once, as a phone shows an app's window before the app has loaded, and not after.
    Present({});
  }

  ScreenInfo GetScreen() const { return {canvas_.ScreenSize().x, canvas_.ScreenSize().y, dpi_}; }

  void Present(const DrawList& frame) {
    canvas_.Draw(frame);
    SDL_RenderPresent(canvas_.Get());
  }

  void Run(Engine& engine) {
    // Both start now, so the first frame's elapsed time leaves out the loading before it, and the
    // loop begins at the busy rate.
    lastFrame_ = lastActivity_ = Ticker::now();
    while (!closed_ && !endSignalled && !Engine::IsQuitRequested()) {
      const auto wait = engine.IsPaused() ? kSignalPoll : TimeToNextFrame();
      HandleEvents(engine, wait);
      // Asked again, since an event may have paused the engine or ended the sleep early: woken 4
      // ms into a wait of 16, the loop goes back to sleep.
      if (!engine.IsPaused() && TimeToNextFrame() == 0ms) RunFrame(engine);
    }
    engine.Quit();
  }

 private:
  std::chrono::milliseconds TimeToNextFrame() const {
    const auto now = Ticker::now();
    // In whole milliseconds, so 60 frames a second gives 16 ms. The floor of 1 keeps a rate of
    // zero from dividing.
    const auto busyFrame = 1000ms / std::max(Time::TargetFrameRate(), 1);
    const auto frame = now - lastActivity_ < kIdleAfter ? busyFrame : kIdleFrame;
    // Rounded up, because a remainder under a millisecond would otherwise become a wait of zero
    // and run the frame early.
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(lastFrame_ + frame - now), 0ms);
  }

  void RunFrame(Engine& engine) {
    const auto now = Ticker::now();
    engine.Update(std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count());
    input_.OfferKeyboardIfWanted();
    // A frame that drew counts as activity, so an animation keeps its full rate without input.
    if (engine.DrawIfChanged()) lastActivity_ = now;
  }

  // Sleeps until the first event, for `wait` at most.
  void HandleEvents(Engine& engine, std::chrono::milliseconds wait) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(wait.count()))) return;
    // Empties the queue before returning, so a burst of mouse moves costs one frame, not one each.
    do {
      Handle(engine, event);
    } while (SDL_PollEvent(&event));
  }

  void Handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        Handle(engine, event.window);
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The copies died with the device. Once they are forgotten, the next draw uploads each
        // texture anew.
        canvas_.ForgetTextures();
        Screen::RequestRedraw();
        break;
      default:
        if (input_.Forward(event)) lastActivity_ = Ticker::now();
    }
  }

  void Handle(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
        input_.CancelTouch();
        engine.SetPaused(true);
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
        engine.SetPaused(false);
        break;
      // A tiling window manager does not ask. The screen keeps its shape, drawn anew to fit.
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        // The engine draws only on a change, and here the picture is the same but the window needs
        // it again.
        Screen::RequestRedraw();
        break;
    }
  }

  // Comes first, so that video starts before the window opens and stops after the window is gone.
  Display display_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  SdlCanvas canvas_;
  WindowInput input_;
  float dpi_;
  Ticker::time_point lastFrame_;
  Ticker::time_point lastActivity_;
  bool closed_ = false;
};

Window::Window(const Options& options) {
  // Replaces the default of ending the process at once, so that Run can leave its loop and call
  // the engine's Quit.
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { endSignalled = true; });
  shell_ = std::make_unique<Shell>(options);
}

Window::~Window() = default;

ScreenInfo Window::GetScreen() const {
  return shell_->GetScreen();
}

void Window::Run(Engine& engine) {
  shell_->Run(engine);
}

void Window::Present(const DrawList& frame) {
  shell_->Present(frame);
}

std::shared_ptr<Texture> Window::DecodeImage(std::string_view bytes) {
  // Needs no renderer: the canvas uploads the pixels when a batch first uses them.
  return DecodePixels(bytes);
}

}  // namespace Jorvane::desktop
