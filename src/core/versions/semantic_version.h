#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/record.h"

namespace Jorvane {

// A version such as 1.2.3(45). Equality and `<` look at the three numbers only; `>` also lets a
// later build of the same version win. A text operand is read as a version without a build.
struct SemanticVersion {
  static constexpr std::string_view kStoredName = "Jorvane.SemanticVersion";

  SemanticVersion() = default;
  // A part that is no number is 0. Fewer than three parts give 0.0.0, and are logged.
  SemanticVersion(std::string_view version, std::string_view build = "");
  SemanticVersion(const char* version) : SemanticVersion(std::string_view(version)) {}
  // One digit a part: 123 is 1.2.3.
  explicit SemanticVersion(int digits);

  // Old user data held a version as a number whose minor part carried into the major one: 234 was
  // 1.13.4.
  static SemanticVersion ConvertLegacyIntegerVersion(int digits);

  std::string ToStringNoBuildNumber() const;
  std::string ToString() const;
  int ToInt() const { return major * 100 + minor * 10 + patch; }

  friend bool operator==(const SemanticVersion& a, const SemanticVersion& b);
  friend bool operator<(const SemanticVersion& a, const SemanticVersion& b);
  friend bool operator>(const SemanticVersion& a, const SemanticVersion& b);
  friend bool operator<=(const SemanticVersion& a, const SemanticVersion& b) { return !(a > b); }
  friend bool operator>=(const SemanticVersion& a, const SemanticVersion& b) { return !(a < b); }

  int major = 0;
  int minor = 0;
  int patch = 0;
  std::optional<std::string> rest;  // every further part, each with its point
  int buildNumber = 0;
  JV_RECORD(SemanticVersion, (major), (minor), (patch), (rest), (buildNumber));
};

}  // namespace Jorvane
