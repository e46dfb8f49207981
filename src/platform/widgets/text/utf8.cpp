/*
 * Converts between UTF-8 and strings with one element per code point. Decoding takes characters
 * off the front of a shrinking view, and at least one byte goes each time, so it ends on malformed
 * input too.
 */
#include "platform/widgets/text/utf8.h"

#include <bit>

namespace Jorvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int EncodedLength(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // Only the lead byte has been taken on failure, so the bytes after it are read afresh.
  if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

  char32_t c = lead & (0x7F >> length);
  for (const unsigned char next : text.substr(0, length - 1)) {
    if (std::countl_one(next) != 1) return kReplacement;
    c = c << 6 | (next & 0x3F);
  }
  const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  // The length check refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  if (EncodedLength(c) != length || surrogate || c > 0x10FFFF) return kReplacement;
  text.remove_prefix(length - 1);
  return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCharacter(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t c : text) {
    const int length = EncodedLength(c);
    // The cast below keeps the low byte. U+20AC has length 3, which gives E0 here and E2 with its
    // top bits.
    const char32_t leadBits = length == 1 ? 0 : 0xFF00 >> length;
    encoded += static_cast<char>(leadBits | c >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) encoded += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return encoded;
}

}  // namespace Jorvane
