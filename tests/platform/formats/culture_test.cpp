/*
 * Checks how amounts, dates and titles are written for a culture, and how a culture is looked up.
 */
#include "platform/formats/culture.h"

#include <gtest/gtest.h>

namespace Jorvane {
namespace {

TEST(Culture, WritesAsItsCountryDoes) {
  const CultureInfo american;
  // The constructor takes this spelling with an underscore and an encoding; FindByName below
  // refuses even a difference in case.
  const CultureInfo german("de_DE.UTF-8");
  const DateTime lateEvening = DateTime::Of(2025, 3, 14, 23, 59);

  EXPECT_EQ(american.FormatCurrency(1.99f), "$1.99");
  EXPECT_EQ(german.FormatCurrency(1234.5), "1.234,50\u00A0€");
  // Unlike FormatCurrency, FormatNumber does not group the thousands.
  EXPECT_EQ(german.FormatNumber(1234.5), "1234,5");
  EXPECT_EQ(american.ShortDate(lateEvening), "3/14/2025");
  EXPECT_EQ(CultureInfo("fr-FR").ShortDate(lateEvening), "14/03/2025");
  // A word wholly in capitals is left as it is, while one of mixed case is lowered after its first
  // letter.
  EXPECT_EQ(american.ToTitleCase("PWK éclair spADES"), "PWK Éclair Spades");
  EXPECT_EQ(german.DisplayCountry() + german.ThreeLetterLanguage(), "Deutschlanddeu");
}

TEST(Culture, IsFoundByExactNameOrByCurrency) {
  EXPECT_EQ(CultureInfo::FindByName("fr-CA")->ISOCurrencySymbol(), "CAD");
  EXPECT_EQ(CultureInfo::FindByCurrency("JPY")->Name(), "ja-JP");
  EXPECT_FALSE(CultureInfo::FindByName("fr-ca"));
  EXPECT_FALSE(CultureInfo::FindByName("fr"));
  EXPECT_FALSE(CultureInfo::FindByCurrency(""));
}

}  // namespace
}  // namespace Jorvane
