#pragma once

#include <string>
#include <string_view>

#include "platform/formats/enum.h"

namespace Jorvane {

// The languages that a device can report, each with its ISO code.
JV_ENUM(DeviceLanguage, (Afrikaans, 0, "af"), (Arabic, 1, "ar"), (Basque, 2, "eu"),
        (Belarusian, 3, "be"), (Bulgarian, 4, "bg"), (Catalan, 5, "ca"), (Chinese, 6, "zh"),
        (Czech, 7, "cs"), (Danish, 8, "da"), (Dutch, 9, "nl"), (English, 10, "en"),
        (Estonian, 11, "et"), (Faroese, 12, "fo"), (Finnish, 13, "fi"), (French, 14, "fr"),
        (German, 15, "de"), (Greek, 16, "el"), (Hebrew, 17, "he"), (Hungarian, 18, "hu"),
        (Icelandic, 19, "is"), (Indonesian, 20, "id"), (Italian, 21, "it"), (Japanese, 22, "ja"),
        (Korean, 23, "ko"), (Latvian, 24, "lv"), (Lithuanian, 25, "lt"), (Norwegian, 26, "no"),
        (Polish, 27, "pl"), (Portuguese, 28, "pt"), (Romanian, 29, "ro"), (Russian, 30, "ru"),
        (SerboCroatian, 31, "sr"), (Slovak, 32, "sk"), (Slovenian, 33, "sl"), (Spanish, 34, "es"),
        (Swedish, 35, "sv"), (Thai, 36, "th"), (Turkish, 37, "tr"), (Ukrainian, 38, "uk"),
        (Vietnamese, 39, "vi"), (ChineseSimplified, 40, "zh-Hans"),
        (ChineseTraditional, 41, "zh-Hant"), (Unknown, 42));

// Whatever is not in the table above is taken for English.
namespace LocalizationCommon {

std::string LanguageToIso(DeviceLanguage language);
DeviceLanguage IsoCodeToLanguage(std::string_view isoCode);
// From a language tag such as "de-AT" or "zh_TW.UTF-8".
DeviceLanguage LanguageOfLocale(std::string_view locale);

}  // namespace LocalizationCommon
}  // namespace Jorvane
