#pragma once

#include <string>

#include "platform/formats/record.h"

namespace Jorvane {

// An app that can be cross-promoted.
struct AppDefinition {
  // What the store of this platform knows the app by.
  const std::string& AppID() const;

  std::string AppName;
  std::string AppBundleName;
  std::string IOSAppId;
  JV_RECORD(AppDefinition, (AppName), (AppBundleName), (IOSAppId));
};

}  // namespace Jorvane
