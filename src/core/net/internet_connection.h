#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/engine/task.h"

namespace Jorvane {

// An operation was refused for lack of a connection.
struct NoInternetReachException : std::runtime_error {
  explicit NoInternetReachException(std::string operation)
      : std::runtime_error("Trying to " + operation + " when not connected to internet."),
        targetOperation(std::move(operation)) {}

  std::string targetOperation;
};

// Whether a connection really works, learned by fetching the settings' `onlineProbeUrl`. A time-out
// is in seconds; 0 or less means none.
namespace InternetConnectionUtils {

Task<bool> CheckInternetConnection(int timeout);
// Only opens the connection, and logs nothing.
Task<> WarmupWebRequest(int timeout);

}  // namespace InternetConnectionUtils

namespace Common {

// The same probe without a time-out or a line in the log.
Task<> CheckInternetConnection(std::function<void(bool)> action);

}  // namespace Common
}  // namespace Jorvane
