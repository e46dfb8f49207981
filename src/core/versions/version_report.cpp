/*
 * Puts the versions in one labelled text, a line each: the app's and the framework's with their
 * build numbers, the others as the registered `sdk::Versions` gives them.
 */
#include "core/versions/version_report.h"

#include "core/versions/versioning_controller.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/versions.h"

namespace Jorvane {

std::string GenerateVersionReport() {
  // Kept here by hand, as `sdk::Versions` is not asked for it.
  constexpr char kPlayFabVersion[] = "2.94.200901";

  const sdk::Versions& built = sdk::Get<sdk::Versions>();
  return fmt::format(
      "AppVersion: {}\nJVVersion: {}\nDep1: {}\nDep2: {}\nDep3: {}\nDep4: {}\nDep5: {}",
      JV_VersioningController::AppVersion().ToString(),
      JV_VersioningController::SDKVersion().ToString(), built.engine, kPlayFabVersion,
      built.appodeal, built.facebook, built.appsflyer);
}

}  // namespace Jorvane
