#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/json.h"
#include "support/child_process.h"

namespace Jorvane::figures {

// The app in `spades-drive`, a command at a time (see docs/driver.md).
class Driver {
 public:
  // `flags` are the driver's, such as {"--data", folder}.
  explicit Driver(const std::vector<std::string>& flags);
  ~Driver();

  // The answer to a command. Throws unless it is "ok".
  Json Do(std::string_view command);

  // The errors and exceptions that the app has logged since the last call.
  std::vector<std::string> TakeErrors();
  // Where a finger would tap the first visible control of that name.
  std::pair<int, int> TapPoint(std::string_view control);

 private:
  ChildProcess driver_;
};

}  // namespace Jorvane::figures
