#pragma once

#include <string>

namespace Jorvane::sdk {

// What the host was built with, for the support report.
struct Versions {
  std::string engine;
  std::string appodeal;
  std::string facebook;
  std::string appsflyer;
};

}  // namespace Jorvane::sdk
