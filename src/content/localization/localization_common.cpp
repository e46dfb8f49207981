/*
 * Translates between the language table, ISO codes and the locale tags of devices.
 * `LanguageOfLocale` cuts a tag into lower-case parts, settles Chinese and Norwegian itself and
 * leaves the rest to `IsoCodeToLanguage`.
 */
#include "content/localization/localization_common.h"

#include "platform/formats/strings.h"

namespace Jorvane::LocalizationCommon {
namespace {

// The tag names the script, or else a region that implies one.
DeviceLanguage KindOfChinese(const std::vector<std::string>& subtags) {
  // The first match decides: "zh-Hant-SG" is traditional, as the script stands before the region.
  for (const std::string& subtag : subtags) {
    if (subtag == "hans" || subtag == "cn" || subtag == "sg") {
      return DeviceLanguage::ChineseSimplified;
    }
    if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") {
      return DeviceLanguage::ChineseTraditional;
    }
  }
  return DeviceLanguage::Chinese;
}

}  // namespace

std::string LanguageToIso(DeviceLanguage language) {
  const std::string_view isoCode = GetStringValue(language);
  return std::string(isoCode.empty() ? "en" : isoCode);
}

DeviceLanguage IsoCodeToLanguage(std::string_view isoCode) {
  for (const DeviceLanguage language : EnumValues<DeviceLanguage>()) {
    // The case has to match: "zh-Hans" is found, while "zh-hans" ends as English.
    if (LanguageToIso(language) == isoCode) return language;
  }
  return DeviceLanguage::English;
}

DeviceLanguage LanguageOfLocale(std::string_view locale) {
  const std::string_view tag = locale.substr(0, locale.find('.'));
  // "zh_TW.UTF-8" has lost its ending by now and becomes "zh" and "tw", which gives traditional
  // Chinese.
  const std::vector<std::string> subtags = Split(ReplaceAll(ToLower(tag), "_", "-"), '-');
  const std::string& language = subtags.front();
  if (language == "zh") return KindOfChinese(subtags);
  // The table has one code for Norwegian, "no", so the codes of its two written forms are mapped
  // by hand.
  if (language == "nb" || language == "nn") return DeviceLanguage::Norwegian;
  return IsoCodeToLanguage(language);
}

}  // namespace Jorvane::LocalizationCommon
