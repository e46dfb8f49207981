#pragma once

#include <string>
#include <string_view>

namespace Jorvane::SendMailCrossPlatform {

// Opens the device's mail app on a prepared message. Nothing is known of what becomes of it.
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);

// With "%20" for a blank, which is the only form that every mail app shows as one.
std::string MyEscapeURL(std::string_view url);

}  // namespace Jorvane::SendMailCrossPlatform
