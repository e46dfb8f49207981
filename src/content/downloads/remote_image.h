#pragma once

#include <string>

#include "platform/formats/record.h"

namespace Jorvane {

// A picture that remote config names: where it is fetched from, and the name of its cached copy.
struct RemoteImage {
  bool operator==(const RemoteImage&) const = default;

  std::string LocalFilename;
  std::string URL;
  JV_RECORD(RemoteImage, (LocalFilename), (URL));
};

}  // namespace Jorvane
