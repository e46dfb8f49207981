#pragma once

#include <string>

namespace Jorvane {

// The versions of the app, the framework and what they depend on, one a line.
std::string GenerateVersionReport();

}  // namespace Jorvane
