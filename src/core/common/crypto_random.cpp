/*
 * Derives integers and fractions from 32-bit draws, each made of four secure random bytes.
 */
#include "core/common/crypto_random.h"

#include <stdexcept>

#include "platform/engine/random.h"

namespace Jorvane {
namespace {

constexpr std::int64_t kDrawCount = std::int64_t{1} << 32;

}  // namespace

int CryptoRandom::Next() {
  return static_cast<int>(Draw() & 0x7FFFFFFF);
}

int CryptoRandom::Next(int maxValue) {
  if (maxValue < 0) throw std::out_of_range("maxValue");
  return Next(0, maxValue);
}

int CryptoRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) throw std::out_of_range("minValue");
  if (minValue == maxValue) return minValue;

  // In 64 bits, as the span from the lowest int to the highest, 4294967295, overflows an int.
  const std::int64_t range = std::int64_t{maxValue} - minValue;
  // The draws past the last whole multiple of the range would favour its low end.
  const std::int64_t limit = kDrawCount - kDrawCount % range;
  // For a range of 10 the limit is 4294967290, so the six draws from there up are drawn again.
  std::int64_t draw = Draw();
  while (draw >= limit) draw = Draw();
  return static_cast<int>(minValue + draw % range);
}

double CryptoRandom::NextDouble() {
  return static_cast<double>(Draw()) / kDrawCount;
}

void CryptoRandom::NextBytes(std::span<std::uint8_t> buffer) {
  Random::SecureBytes(buffer);
}

std::uint32_t CryptoRandom::Draw() {
  std::uint8_t bytes[4];
  NextBytes(bytes);
  // The last byte is widened before the shift: 128 or more shifted by 24 does not fit an int.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

}  // namespace Jorvane
