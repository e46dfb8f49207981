#pragma once

#include <string>

#include "support/child_process.h"

namespace Jorvane {

// A display of 1280 by 1000 pixels that nobody sees, with no window manager. The programs that a
// test starts while it lives draw their windows on it.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();

  // Waits for the window of that title, and gives its id.
  std::string FindWindow(const std::string& title);
  // Waits until the window's picture has not changed for `quiet` seconds, which an app that draws
  // only what changes does when it has come to rest. Throws after a minute.
  void WaitUntilStill(const std::string& window, double quiet = 1);
  // Clicks at a point of the window, as the real mouse would.
  void Click(const std::string& window, int x, int y);
  // Asks the window to close, as its close button does.
  void Close(const std::string& window);

 private:
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1000x24"}};
};

}  // namespace Jorvane
