#pragma once

#include <string>
#include <string_view>

#include "platform/local/backend.h"

namespace Jorvane::local {

// 32 hexadecimal digits that stay the same for one install and one `purpose`, and tell nothing of
// any other.
std::string InstallId(const Backend& backend, std::string_view purpose);

}  // namespace Jorvane::local
