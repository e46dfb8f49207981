#pragma once

#include <optional>
#include <string>

#include "platform/formats/record.h"

namespace Jorvane {

// Where the device is: the geolocation service's answer, and the record that keeps it.
struct GeoData {
  // In the European Union or Great Britain. Both are false unless the record is located.
  bool IsEuropean() const;
  bool IsCalifornian() const;

  std::optional<std::string> Country;
  std::optional<std::string> CountryCode;  // ISO 3166-1 alpha-2, in upper case
  std::optional<std::string> Region;
  std::optional<std::string> RegionCode;
  std::optional<std::string> ContinentCode;
  bool IsLocated = false;
  JV_RECORD(GeoData, (Country, "country_name"), (CountryCode, "country_code"), (Region, "region"),
            (RegionCode, "region_code"), (ContinentCode, "continent_code"), (IsLocated, "located"));
};

}  // namespace Jorvane
