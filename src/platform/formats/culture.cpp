/*
 * Answers questions about a culture and writes numbers, money, dates and letter case its way, with
 * ICU supplying the locale data. A `CultureInfo` holds just its name, and the methods build an ICU
 * locale from that name whenever they need one. Text goes in and out as UTF-8 and is converted to
 * ICU's UTF-16 strings at the edges. The searches share one sorted list of cultures, which is
 * built on first use and then kept.
 */
#include "platform/formats/culture.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

icu::Locale LocaleOf(const CultureInfo& culture) {
  return icu::Locale(ReplaceAll(culture.Name(), "-", "_").c_str());
}

icu::UnicodeString Wide(std::string_view text) {
  return icu::UnicodeString::fromUTF8(text);
}

std::string Narrow(const icu::UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

// ICU's warnings, such as falling back to default data, do not count as failures and pass through.
void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(fmt::format("ICU: {}", u_errorName(status)));
}

std::string Format(const icu::number::LocalizedNumberFormatter& formatter, double number) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU calls do nothing once `status` holds an error, so one check after both steps is enough.
  const icu::UnicodeString text = formatter.formatDouble(number, status).toString(status);
  Check(status);
  return Narrow(text);
}

std::vector<CultureInfo> ListSpecificCultures() {
  std::int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  std::vector<CultureInfo> cultures;
  for (const icu::Locale& locale : std::span(locales, count)) {
    // Keeps "fr_CA" but drops "fr", which has no country, and locales with a variant.
    if (*locale.getCountry() && !*locale.getVariant()) cultures.emplace_back(locale.getName());
  }
  // The order decides which culture `FindByCurrency` returns when several countries share a
  // currency.
  std::ranges::sort(cultures, {}, &CultureInfo::Name);
  return cultures;
}

template <typename Property>
std::optional<CultureInfo> FindCulture(std::string_view wanted, Property property) {
  const auto& cultures = CultureInfo::SpecificCultures();
  const auto found = std::ranges::find(cultures, wanted, property);
  // An empty `wanted` must be refused, because `ISOCurrencySymbol` is empty for a culture whose
  // currency ICU cannot tell, and the two would match.
  return wanted.empty() || found == cultures.end() ? std::nullopt : std::optional(*found);
}

// The fields that `skeleton` names, as the culture arranges them.
std::string FormatFields(const CultureInfo& culture, const char16_t* skeleton, DateTime time) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createInstanceForSkeleton(skeleton, LocaleOf(culture), status));
  // Must come before `format` is used, since ICU returns no object on failure.
  Check(status);
  format->setTimeZone(*icu::TimeZone::getGMT());  // the reading is shown as it stands
  // ICU counts milliseconds from 1970 as a double. Rounding down to whole seconds also holds for
  // readings before 1970.
  const std::chrono::duration<UDate, std::milli> sinceEpoch =
      std::chrono::floor<std::chrono::seconds>(time.ticks - DateTime::kUnixEpoch);
  icu::UnicodeString text;
  return Narrow(format->format(sinceEpoch.count(), text));
}

}  // namespace

// The name is cut at an encoding or modifier, so "fr_CA.UTF-8" becomes "fr-CA". It is not checked
// against the known cultures.
CultureInfo::CultureInfo(std::string_view name)
    : name_(ReplaceAll(name.substr(0, name.find_first_of(".@")), "_", "-")) {}

const std::vector<CultureInfo>& CultureInfo::SpecificCultures() {
  // A local static is initialised once even if several threads arrive together, and the returned
  // reference stays valid for the rest of the run.
  static const std::vector<CultureInfo> cultures = ListSpecificCultures();
  return cultures;
}

std::optional<CultureInfo> CultureInfo::FindByName(std::string_view name) {
  // Names in the list are written with hyphens, so "fr-CA" is found but "fr_CA" is not.
  return FindCulture(name, &CultureInfo::Name);
}

std::optional<CultureInfo> CultureInfo::FindByCurrency(std::string_view isoCode) {
  return FindCulture(isoCode, &CultureInfo::ISOCurrencySymbol);
}

std::string CultureInfo::Language() const {
  // ICU returns a pointer into the temporary locale; the returned string copies the characters
  // before that locale is destroyed.
  return LocaleOf(*this).getLanguage();
}

std::string CultureInfo::ThreeLetterLanguage() const {
  return LocaleOf(*this).getISO3Language();
}

std::string CultureInfo::DisplayLanguage() const {
  icu::UnicodeString text;
  // The first locale is the one described and the second is the language of the answer, so a
  // culture names itself in its own words.
  return Narrow(LocaleOf(*this).getDisplayLanguage(LocaleOf(*this), text));
}

std::string CultureInfo::Country() const {
  return LocaleOf(*this).getCountry();
}

std::string CultureInfo::ThreeLetterCountry() const {
  return LocaleOf(*this).getISO3Country();
}

std::string CultureInfo::DisplayCountry() const {
  icu::UnicodeString text;
  return Narrow(LocaleOf(*this).getDisplayCountry(LocaleOf(*this), text));
}

std::string CultureInfo::ISOCurrencySymbol() const {
  UErrorCode status = U_ZERO_ERROR;
  // Room for a three-letter code and its terminator.
  char16_t code[4] = {};
  ucurr_forLocale(LocaleOf(*this).getName(), code, std::size(code), &status);
  // Gives an empty string instead of throwing, so that a search by currency can pass over such
  // cultures.
  return U_SUCCESS(status) ? Narrow(code) : "";
}

std::string CultureInfo::FormatNumber(double number) const {
  return Format(icu::number::NumberFormatter::withLocale(LocaleOf(*this))
                    .grouping(UNUM_GROUPING_OFF)
                    .precision(icu::number::Precision::unlimited()),
                number);
}

std::string CultureInfo::FormatCurrency(double amount, int decimals) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::CurrencyUnit currency(icu::StringPiece(ISOCurrencySymbol()), status);
  return Format(icu::number::NumberFormatter::withLocale(LocaleOf(*this))
                    .unit(currency)
                    .precision(icu::number::Precision::fixedFraction(decimals))
                    .roundingMode(UNUM_ROUND_HALFUP),
                amount);
}

std::string CultureInfo::ShortDate(DateTime date) const {
  return FormatFields(*this, u"yMd", date);
}

std::string CultureInfo::LongTime(DateTime time) const {
  // "j" stands for the hour in the culture's own 12- or 24-hour form. ICU may put a narrow
  // no-break space before AM or PM, which becomes an ordinary blank here.
  return ReplaceAll(FormatFields(*this, u"jms", time), "\u202F", " ");
}

std::string CultureInfo::ToUpper(std::string_view text) const {
  // The locale matters: in Turkish "i" becomes "İ", not "I".
  return Narrow(Wide(text).toUpper(LocaleOf(*this)));
}

std::string CultureInfo::ToLower(std::string_view text) const {
  return Narrow(Wide(text).toLower(LocaleOf(*this)));
}

std::string CultureInfo::ToTitleCase(std::string_view text) const {
  std::vector<std::string> words = Split(text, ' ');
  for (std::string& word : words) {
    // `ToUpper` is the member, so the test follows this culture's rules. Words without case, such
    // as "42", also stay as they are. For the others ICU lowers the remaining letters: "heLLo"
    // becomes "Hello".
    if (word != ToUpper(word)) word = Narrow(Wide(word).toTitle(nullptr, LocaleOf(*this)));
  }
  return fmt::to_string(fmt::join(words, " "));
}

}  // namespace Jorvane
