#pragma once

#include <stdexcept>

namespace Jorvane::sdk {

// An outside service could not be reached, or refused a call.
struct ServiceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Jorvane::sdk
