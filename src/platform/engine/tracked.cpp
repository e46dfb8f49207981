/*
 * Turns the use of an unset or dead `Ref` into an exception.
 */
#include "platform/engine/tracked.h"

#include <stdexcept>

namespace Jorvane {

void ThrowDeadReference() {
  throw std::logic_error("A reference was used that is unset, or whose object has been destroyed");
}

}  // namespace Jorvane
