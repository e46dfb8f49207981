#pragma once

#include <string>
#include <string_view>

namespace Jorvane {

namespace Common {

// What support needs to know of the app, the device and the player, then this run's errors.
std::string GenerateSupportReport();

}  // namespace Common

namespace SendMailCrossPlatform {

// Opens a mail to `email` that carries the support report.
void SendContactUsEmail(std::string_view email);

}  // namespace SendMailCrossPlatform
}  // namespace Jorvane
