#pragma once

#include <string>

#include "platform/sdk/event_parameters.h"

namespace Jorvane::sdk {

// Product analytics. Nothing is sent before `init`, nor while the install is opted out.
class Amplitude {
 public:
  virtual ~Amplitude() = default;

  virtual void setLogging(bool logging) = 0;
  virtual void trackSessionEvents(bool track) = 0;
  virtual void init(const std::string& apiKey, const std::string& userId) = 0;
  virtual void setOptOut(bool optOut) = 0;

  virtual std::string getDeviceId() = 0;
  virtual void logEvent(const std::string& name, const EventParameters& properties = {}) = 0;
  virtual void setUserProperty(const std::string& name, const EventValue& value) = 0;
};

}  // namespace Jorvane::sdk
