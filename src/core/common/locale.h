#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/culture.h"

namespace Jorvane::Common {

// The device's locale as it stands, which may name no country.
CultureInfo DeviceLocale();

// Logs the device's locale, and gives the known culture of its language and country; the locale
// itself when there is none.
CultureInfo GetCurrentCulture();

std::optional<CultureInfo> GetCultureInfoLanguageAndCountry(std::string_view languageCode,
                                                            std::string_view countryCode);
std::optional<CultureInfo> GetCultureInfoFromISOCurrencyCode(std::string_view code);

std::string CountryTwoLetterISOCode();

}  // namespace Jorvane::Common
