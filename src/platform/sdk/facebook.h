#pragma once

#include <functional>

namespace Jorvane::sdk {

class Facebook {
 public:
  virtual ~Facebook() = default;

  // Calls back on a later frame, or never.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
};

}  // namespace Jorvane::sdk
