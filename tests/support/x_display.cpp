#include "support/x_display.h"

#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <X11/Xlib.h>
#include <fmt/format.h>

#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

void Xdotool(const std::string& arguments) {
  if (ChildProcess(Split("xdotool " + arguments, ' ')).Finish() != 0) {
    throw std::runtime_error("xdotool " + arguments);
  }
}

}  // namespace

XDisplay::XDisplay() {
  setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), true);
}

XDisplay::~XDisplay() {
  server_.Signal(SIGTERM);
  server_.Finish();
}

std::string XDisplay::FindWindow(const std::string& title) {
  ChildProcess search({"xdotool", "search", "--sync", "--name", fmt::format("^{}$", title)});
  const std::optional<std::string> id = search.ReadLine();
  if (search.Finish() != 0 || !id) throw std::runtime_error("No window is called " + title);
  return *id;
}

void XDisplay::Click(const std::string& window, int x, int y) {
  Xdotool(fmt::format("mousemove --window {} {} {} click 1", window, x, y));
}

// A window manager sends the message that a click on the close button means; there is none here.
void XDisplay::Close(const std::string& window) {
  const std::unique_ptr<::Display, int (*)(::Display*)> display(XOpenDisplay(nullptr),
                                                                XCloseDisplay);
  if (!display) throw std::runtime_error("The display cannot be opened");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] =
      static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
  XFlush(display.get());
}

}  // namespace Jorvane
