#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that behave the same in every locale. Case is ASCII case.

namespace Jorvane {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");
bool IsBlank(std::string_view text);

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

// The whole text as a number; blanks around it and a leading "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<long long> ParseLong(std::string_view text);
// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Jorvane
