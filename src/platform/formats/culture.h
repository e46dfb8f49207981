#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/date_time.h"

namespace Jorvane {

// How a language is written in one country.
class CultureInfo {
 public:
  // Takes "fr-CA", "fr_CA.UTF-8" or just "fr".
  explicit CultureInfo(std::string_view name = "en-US");

  // Every known culture that has a country, ordered by name.
  static const std::vector<CultureInfo>& SpecificCultures();
  // The first specific culture with exactly this name, or whose country uses this currency.
  static std::optional<CultureInfo> FindByName(std::string_view name);
  static std::optional<CultureInfo> FindByCurrency(std::string_view isoCode);

  const std::string& Name() const { return name_; }  // "fr-CA"
  std::string Language() const;                      // "fr"
  std::string ThreeLetterLanguage() const;           // "fra"
  std::string DisplayLanguage() const;               // "français"
  std::string Country() const;                       // "CA"
  std::string ThreeLetterCountry() const;            // "CAN"
  std::string DisplayCountry() const;                // "Canada"
  std::string ISOCurrencySymbol() const;             // "CAD"

  // Without grouping, and with no more decimals than it needs: "1234,5".
  std::string FormatNumber(double number) const;
  // In the country's own currency: "1,99 $".
  std::string FormatCurrency(double amount, int decimals = 2) const;
  // All digits, with the year in full.
  std::string ShortDate(DateTime date) const;
  // With the seconds: "3:07:09 PM".
  std::string LongTime(DateTime time) const;

  std::string ToUpper(std::string_view text) const;
  std::string ToLower(std::string_view text) const;
  // Capitalises each word. A word all in capitals is taken for an acronym and left alone.
  std::string ToTitleCase(std::string_view text) const;

  bool operator==(const CultureInfo&) const = default;

 private:
  std::string name_;
};

}  // namespace Jorvane
