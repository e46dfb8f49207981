/*
 * Escapes text for use in URLs, reads it back, and takes a URL apart. Parse first cuts the text at
 * its separators and unescapes the query's names and values last, so that an escaped "&" or "="
 * inside a value does not split a field.
 */
#include "platform/formats/url.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// What comes before the first `separator`, and what comes after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text,
                                                  std::string_view separator) {
  const std::size_t at = text.find(separator);
  // Without the separator the first part is the whole text, which is how Parse notices that "://"
  // is missing.
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace

std::string EscapeUrl(std::string_view text, std::string_view keep) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // The cast keeps bytes from 0x80 up from counting as negative where char is signed: "é" in
      // UTF-8 gives "%C3%A9".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string UnescapeUrl(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    // Both digits must lie within the text and be hexadecimal: "%41" gives "A", while "%4" and
    // "%4g" stay as they are.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      plain += static_cast<char>(byte);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

std::string ToQuery(const UrlFields& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    query += fmt::format("{}{}={}", query.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
  }
  return query;
}

Url Url::Parse(std::string_view text) {
  // The fragment goes first, since a "?" behind the "#" belongs to it and starts no query.
  const auto [location, query] = Cut(Cut(text, "#").first, "?");
  const auto [scheme, rest] = Cut(location, "://");
  if (scheme.size() == location.size()) return {};
  const auto [host, path] = Cut(rest, "/");

  Url url{ToLower(scheme), std::string(host), std::string(path), {}};
  for (const std::string& field : Split(query, '&')) {
    const auto [name, value] = Cut(field, "=");
    if (!field.empty()) url.query.emplace_back(UnescapeUrl(name), UnescapeUrl(value));
  }
  return url;
}

}  // namespace Jorvane
