/*
 * Picks an app's id by device platform: `IOSAppId` on an iPhone, the bundle name on anything else.
 */
#include "core/settings/app_definition.h"

#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

const std::string& AppDefinition::AppID() const {
  const bool onIPhone = sdk::Get<sdk::Device>().Facts().platform == sdk::DevicePlatform::IPhone;
  return onIPhone ? IOSAppId : AppBundleName;
}

}  // namespace Jorvane
