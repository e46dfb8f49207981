#pragma once

#include <string>

#include "platform/formats/record.h"

namespace Jorvane {

// What the framework itself takes from the build, whichever game it hosts.
struct JV_FrameworkSettings {
  // "JV_Settings/Framework".
  static const JV_FrameworkSettings& Get();

  // The key material of the encrypted records. Files written with other values do not read back.
  std::string recordPassPhrase;
  std::string recordSalt;
  // An address that answers quickly from anywhere, fetched to learn whether the device is online.
  std::string onlineProbeUrl;
  // The service that tells where the device is. The address ends with "/".
  std::string geolocationUrl;
  std::string geolocationApiKey;
  JV_RECORD(JV_FrameworkSettings, (recordPassPhrase), (recordSalt), (onlineProbeUrl),
            (geolocationUrl), (geolocationApiKey));
};

}  // namespace Jorvane
