#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Jorvane {

// Names and values in order, as a query or a form carries them.
using UrlFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string EscapeUrl(std::string_view text, std::string_view keep = "");
// Also reads "+" as a blank. A "%" that starts no escape stands for itself.
std::string UnescapeUrl(std::string_view text);

// "a=1&b=x%20y".
std::string ToQuery(const UrlFields& fields);

// "scheme://host/path?query#fragment". A part that is not there is empty.
struct Url {
  static Url Parse(std::string_view text);

  std::string scheme;  // in lower case
  std::string host;
  std::string path;  // without its first "/", and still escaped
  UrlFields query;
};

}  // namespace Jorvane
