#include "core/net/send_mail.h"

#include <fmt/format.h>

#include "platform/formats/url.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::SendMailCrossPlatform {

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  // The address comes from remote config, and must not be able to add recipients or attachments.
  sdk::Get<sdk::Device>().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", EscapeUrl(email, "@"),
                                              MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string MyEscapeURL(std::string_view url) {
  return EscapeUrl(url);
}

}  // namespace Jorvane::SendMailCrossPlatform
