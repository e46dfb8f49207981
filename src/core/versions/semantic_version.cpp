/*
 * Builds versions from dotted text or from packed digits, prints them and compares them. Ordering
 * goes by major, minor and patch in turn; parts beyond the third are kept for printing but never
 * compared.
 */
#include "core/versions/semantic_version.h"

#include <tuple>

#include "core/log/debug.h"
#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

auto Numbers(const SemanticVersion& version) {
  return std::tuple(version.major, version.minor, version.patch);
}

}  // namespace

SemanticVersion::SemanticVersion(std::string_view version, std::string_view build) {
  const std::vector<std::string> parts = Split(Trim(version), '.');
  if (parts.size() < 3) {
    Debug::LogException(std::invalid_argument(
                            fmt::format("The version \"{}\" has fewer than three parts", version)),
                        ExceptionSource::JV);
    // Leaves the numbers as they were initialized; the build number is not read either.
    return;
  }
  major = ParseInt(parts[0]).value_or(0);
  minor = ParseInt(parts[1]).value_or(0);
  patch = ParseInt(parts[2]).value_or(0);
  for (std::size_t i = 3; i < parts.size(); ++i) rest = rest.value_or("") + "." + parts[i];
  buildNumber = ParseInt(build).value_or(0);
}

SemanticVersion::SemanticVersion(int digits) {
  // Pads with zeros on the right: 16 becomes "160", hence 1.6.0. Negative input counts as 0, and
  // digits after the third are ignored.
  const std::string text = fmt::format("{:0<3}", std::max(digits, 0));
  major = text[0] - '0';
  minor = text[1] - '0';
  patch = text[2] - '0';
}

SemanticVersion SemanticVersion::ConvertLegacyIntegerVersion(int digits) {
  SemanticVersion version(digits);
  // Moves each major step above 1 into ten minor ones: 250 is read as 2.5.0 and becomes 1.15.0.
  for (; version.major >= 2; --version.major) version.minor += 10;
  return version;
}

std::string SemanticVersion::ToStringNoBuildNumber() const {
  return fmt::format("{}.{}.{}{}", major, minor, patch, rest.value_or(""));
}

std::string SemanticVersion::ToString() const {
  return fmt::format("{}({})", ToStringNoBuildNumber(), buildNumber);
}

bool operator==(const SemanticVersion& a, const SemanticVersion& b) {
  return Numbers(a) == Numbers(b);
}

bool operator<(const SemanticVersion& a, const SemanticVersion& b) {
  return Numbers(a) < Numbers(b);
}

bool operator>(const SemanticVersion& a, const SemanticVersion& b) {
  // The build number only breaks ties here; `==` and `<` ignore it.
  return b < a || (a == b && a.buildNumber > b.buildNumber);
}

}  // namespace Jorvane
