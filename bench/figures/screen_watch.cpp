#include "figures/screen_watch.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

namespace Jorvane::figures {

// Wide enough for the game's default window to be that of a desktop, as players have.
constexpr const char* kScreen = "1920x1080x24";

Display::Display() {
  const char* display = std::getenv("DISPLAY");
  if (display && *display) return;
  // It ends when its last client leaves, which this one is, however this program ends.
  server_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      "Xvfb", "-displayfd", "1", "-terminate", "-nolisten", "tcp", "-screen", "0", kScreen});
  const std::optional<std::string> number = server_->ReadLine();
  if (!number) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", (":" + *number).c_str(), true);
  client_ = XOpenDisplay(nullptr);
  if (!client_) throw std::runtime_error("Xvfb cannot be reached");
}

Display::~Display() {
  if (!server_) return;
  XCloseDisplay(client_);
  server_->Signal(SIGTERM);
  server_->Finish();
}

struct ScreenWatch::Connection {
  Connection() : display(XOpenDisplay(nullptr)) {
    if (!display) throw std::runtime_error("The display cannot be opened");
    // A window may be gone before its damage is asked for, which is no reason to stop.
    XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    int error = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &error)) {
      throw std::runtime_error("The display reports no damage");
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XFlush(display);
  }
  // The damage reports end with their windows, or else with the connection.
  ~Connection() { XCloseDisplay(display); }

  ::Display* display;
  int damageEvent = 0;
  // None until a window has drawn.
  ::Window drawnWindow = 0;
};

ScreenWatch::ScreenWatch() : x_(std::make_unique<Connection>()) {}

ScreenWatch::~ScreenWatch() = default;

void ScreenWatch::Handle() {
  while (XPending(x_->display) > 0) {
    XEvent event;
    XNextEvent(x_->display, &event);
    if (event.type == CreateNotify) {
      XDamageCreate(x_->display, event.xcreatewindow.window, XDamageReportNonEmpty);
      XFlush(x_->display);
    } else if (event.type == x_->damageEvent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      // Taken as repaired, so that the next drawing is reported too.
      XDamageSubtract(x_->display, damage.damage, 0, 0);
      XFlush(x_->display);
      x_->drawnWindow = damage.drawable;
      ++drawings_;
      lastDrawn_ = Ticker::now();
    }
  }
}

void ScreenWatch::HandleNext(Ticker::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Ticker::now());
  if (XPending(x_->display) == 0 && left.count() > 0) {
    pollfd connection{ConnectionNumber(x_->display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
  Handle();
}

void ScreenWatch::WatchUntil(Ticker::time_point deadline) {
  HandleNext(deadline);
  while (Ticker::now() < deadline) HandleNext(deadline);
}

Ticker::time_point ScreenWatch::WaitForDrawing(std::chrono::seconds patience) {
  const auto deadline = Ticker::now() + patience;
  Handle();
  for (const int before = drawings_; drawings_ == before;) {
    if (Ticker::now() >= deadline) throw std::runtime_error("Nothing was drawn");
    HandleNext(deadline);
  }
  return *lastDrawn_;
}

Ticker::time_point ScreenWatch::WaitUntilStill(std::chrono::milliseconds quiet,
                                               std::chrono::seconds patience) {
  const auto start = Ticker::now();
  const auto deadline = start + patience;
  for (;;) {
    Handle();
    const auto since = lastDrawn_.value_or(start);
    if (Ticker::now() - since >= quiet) return since;
    if (Ticker::now() >= deadline) throw std::runtime_error("The window never came to rest");
    HandleNext(std::min(deadline, since + quiet));
  }
}

std::string ScreenWatch::WindowId() const {
  return x_->drawnWindow ? std::to_string(x_->drawnWindow) : "";
}

std::pair<int, int> ScreenWatch::WindowSize() const {
  XWindowAttributes attributes{};
  if (!x_->drawnWindow || !XGetWindowAttributes(x_->display, x_->drawnWindow, &attributes)) {
    throw std::runtime_error("There is no window");
  }
  return {attributes.width, attributes.height};
}

}  // namespace Jorvane::figures
