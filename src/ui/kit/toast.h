#pragma once

#include <string>

namespace Jorvane::kit {

// A short notice over everything else, which takes no touches and goes away by itself. A new one
// replaces the one that is showing.
void ShowToast(std::string text);

}  // namespace Jorvane::kit
