/*
 * Trims packaged texts, fills the clipboard and words byte counts for display.
 */
#include "core/common/texts.h"

#include <cmath>

#include "core/common/locale.h"
#include "platform/engine/package.h"
#include "platform/formats/strings.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

std::string Common::LoadTextFromResources(std::string_view fileName) {
  return std::string(Trim(Package::LoadTextResource(fileName).value_or(""), "\r\n"));
}

void CopyToClipboard(const std::string& text) {
  sdk::Get<sdk::Device>().CopyToClipboard(text);
}

std::string PrettyBytes::ToPrettySize(std::int64_t value, int decimalPlaces) {
  constexpr std::pair<std::int64_t, const char*> kUnits[] = {
      {OneTb, "Tb"}, {OneGb, "Gb"}, {OneMb, "Mb"}, {OneKb, "Kb"}};

  const CultureInfo culture = Common::DeviceLocale();
  const double precision = std::pow(10.0, decimalPlaces);
  // Goes from the largest unit down, so the first that passes is the one shown.
  for (const auto& [size, suffix] : kUnits) {
    // `nearbyint` rounds halves to even.
    const double amount = std::nearbyint(static_cast<double>(value) / size * precision) / precision;
    // 1536 bytes are 1.5 units of `OneKb`, shown as "2Kb" with no decimals. Exactly 1024 give 1,
    // which fails the test, so they read "1024B". A negative value passes in no unit.
    if (amount > 1) return culture.FormatNumber(amount) + suffix;
  }
  return fmt::format("{}B", value);
}

}  // namespace Jorvane
