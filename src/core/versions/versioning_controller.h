#pragma once

#include <string>

#include "core/versions/semantic_version.h"

// The versions of this build: the app's, and that of the framework it was built with.
namespace Jorvane::JV_VersioningController {

std::string GetAppVersion();
std::string GetAppBuildNumber();
SemanticVersion AppVersion();

std::string GetSDKVersion();
std::string GetSDKBuildNumber();
SemanticVersion SDKVersion();

}  // namespace Jorvane::JV_VersioningController
