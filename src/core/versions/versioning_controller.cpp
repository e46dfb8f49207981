/*
 * Each version is joined from a number text and a build text: the app's number comes from the
 * device facts, the other three texts from resources, and nothing is kept here between calls.
 */
#include "core/versions/versioning_controller.h"

#include "core/common/texts.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::JV_VersioningController {

std::string GetAppVersion() {
  return sdk::Get<sdk::Device>().Facts().appVersion;
}

std::string GetAppBuildNumber() {
  return Common::LoadTextFromResources("AppBuildNumber");
}

// The number text needs three parts: "1.2" would give 0.0.0.
SemanticVersion AppVersion() {
  return {GetAppVersion(), GetAppBuildNumber()};
}

std::string GetSDKVersion() {
  return Common::LoadTextFromResources("SDKVersion");
}

std::string GetSDKBuildNumber() {
  return Common::LoadTextFromResources("build_number");
}

SemanticVersion SDKVersion() {
  return {GetSDKVersion(), GetSDKBuildNumber()};
}

}  // namespace Jorvane::JV_VersioningController
