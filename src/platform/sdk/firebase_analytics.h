/*
 * Declares two separate outlets for what the app reports about itself: usage events with user
 * properties, and log lines with exceptions. Each interface has its own collection switch and its
 * own user id, so code that means both has to call both.
 */
#pragma once

#include <exception>
#include <string>

#include "platform/sdk/event_parameters.h"

namespace Jorvane::sdk {

// While collection is off, whatever these two are given is dropped.

class FirebaseAnalytics {
 public:
  static constexpr const char* EventLogin = "login";
  static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

  virtual ~FirebaseAnalytics() = default;

  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
  // The empty default belongs to this declaration: a call made through an implementing class sees
  // only the defaults that class declares.
  virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

// Safe from any thread.
class Crashlytics {
 public:
  virtual ~Crashlytics() = default;

  virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void LogException(const std::exception& exception, const std::string& source) = 0;
};

}  // namespace Jorvane::sdk
