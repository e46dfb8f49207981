/*
 * Reads the device's locale on each call of `DeviceLocale`, without caching it, and finds known
 * cultures by name or by currency.
 */
#include "core/common/locale.h"

#include "core/log/debug.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::Common {

CultureInfo DeviceLocale() {
  return CultureInfo(sdk::Get<sdk::Device>().Facts().locale);
}

CultureInfo GetCurrentCulture() {
  const CultureInfo locale = DeviceLocale();
  Debug::Log(fmt::format("{}|{}|{}|{}|{}|{}", locale.Language(), locale.DisplayLanguage(),
                         locale.ThreeLetterLanguage(), locale.Country(), locale.DisplayCountry(),
                         locale.ThreeLetterCountry()));
  // Language "en" with country "US" is looked up as "en-US"; a pair that is not found leaves the
  // device's own locale.
  return GetCultureInfoLanguageAndCountry(locale.Language(), locale.Country()).value_or(locale);
}

std::optional<CultureInfo> GetCultureInfoLanguageAndCountry(std::string_view languageCode,
                                                            std::string_view countryCode) {
  return CultureInfo::FindByName(fmt::format("{}-{}", languageCode, countryCode));
}

std::optional<CultureInfo> GetCultureInfoFromISOCurrencyCode(std::string_view code) {
  return CultureInfo::FindByCurrency(code);
}

std::string CountryTwoLetterISOCode() {
  try {
    return DeviceLocale().Country();
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
    // Reached when getting the locale throws; the default culture then supplies the country, so
    // the error is logged but does not reach the caller.
    return CultureInfo().Country();
  }
}

}  // namespace Jorvane::Common
