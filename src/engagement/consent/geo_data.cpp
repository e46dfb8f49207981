#include "engagement/consent/geo_data.h"

#include <algorithm>
#include <string_view>

namespace Jorvane {
namespace {

constexpr std::string_view EuropeanCountryCodes[] = {
    "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
    "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

}  // namespace

bool GeoData::IsEuropean() const {
  return IsLocated && CountryCode && std::ranges::count(EuropeanCountryCodes, *CountryCode) > 0;
}

bool GeoData::IsCalifornian() const {
  return IsLocated && CountryCode == "US" && RegionCode == "CA";
}

}  // namespace Jorvane
