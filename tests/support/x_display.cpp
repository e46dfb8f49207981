/*
 * Starts a virtual X server as a child process and works the windows on it, partly by running
 * xdotool and partly over Xlib connections opened for a single call. The constructor puts the
 * server's number into DISPLAY, and both the xdotool children and XOpenDisplay(nullptr) find the
 * server through that variable. Window ids pass between the methods as the text that xdotool
 * prints.
 */
#include "support/x_display.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

// The arguments are split at spaces, so a single argument cannot contain one.
void Xdotool(const std::string& arguments) {
  if (ChildProcess(Split("xdotool " + arguments, ' ')).Finish() != 0) {
    throw std::runtime_error("xdotool " + arguments);
  }
}

using DisplayHandle = std::unique_ptr<::Display, int (*)(::Display*)>;

DisplayHandle OpenDisplay() {
  DisplayHandle display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw std::runtime_error("The display cannot be opened");
  return display;
}

// The window's pixels, or nothing while it is not mapped.
std::string Picture(::Display& display, Window window) {
  XWindowAttributes attributes;
  // XGetImage on a window that is not viewable is an X error, which by default ends the process,
  // so the state is asked first.
  if (!XGetWindowAttributes(&display, window, &attributes) || attributes.map_state != IsViewable) {
    return "";
  }
  XImage* image =
      XGetImage(&display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return "";
  // A row takes bytes_per_line bytes, padding included. The copy is made before XDestroyImage
  // frees the data.
  std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
  XDestroyImage(image);
  return pixels;
}

}  // namespace

XDisplay::XDisplay() {
  // With "-displayfd 1" the server prints the number it chose once it is ready, so reading the
  // line also waits for the start. A line "99" gives ":99"; no line at all makes value() throw.
  setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), true);
}

XDisplay::~XDisplay() {
  server_.Signal(SIGTERM);
  server_.Finish();
}

std::string XDisplay::FindWindow(const std::string& title) {
  // The list keeps a title with spaces in one piece, and ^ and $ rule out titles that merely
  // contain it. The title is read as a regular expression.
  ChildProcess search({"xdotool", "search", "--sync", "--name", fmt::format("^{}$", title)});
  const std::optional<std::string> id = search.ReadLine();
  if (search.Finish() != 0 || !id) throw std::runtime_error("No window is called " + title);
  return *id;
}

void XDisplay::WaitUntilStill(const std::string& window, double quiet) {
  using namespace std::chrono;
  const DisplayHandle display = OpenDisplay();
  const auto start = steady_clock::now();
  auto stillSince = start;
  std::string last;
  while (steady_clock::now() - start < minutes(1)) {
    std::this_thread::sleep_for(milliseconds(100));
    std::string now = Picture(*display, std::stoul(window));
    // An unmapped window gives an empty picture, which restarts the quiet time just as a change
    // does.
    if (now.empty() || now != last) {
      stillSince = steady_clock::now();
      last = std::move(now);
    } else if (steady_clock::now() - stillSince >= duration<double>(quiet)) {
      return;
    }
  }
  throw std::runtime_error("The window never came to rest");
}

void XDisplay::Click(const std::string& window, int x, int y) {
  Xdotool(fmt::format("mousemove --window {} {} {} click 1", window, x, y));
}

// A window manager sends the message that a click on the close button means; there is none here.
void XDisplay::Close(const std::string& window) {
  const DisplayHandle display = OpenDisplay();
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
