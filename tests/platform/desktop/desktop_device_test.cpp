/*
 * Checks which links DesktopUrl lets through: web and mail addresses come back unchanged, even
 * with the scheme in capitals, a market link becomes its Google Play web address, and files,
 * paths, options and empty text give nothing.
 */
#include "platform/desktop/desktop_device.h"

#include <gtest/gtest.h>

namespace Jorvane::desktop {
namespace {

TEST(DesktopDevice, OpensOnlyWebAndMailAddresses) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"HTTPS://spades.example/Terms", "HTTPS://spades.example/Terms"},
      {"mailto:help@spades.example?subject=Hi", "mailto:help@spades.example?subject=Hi"},
      {"market://details?id=a.b", "https://play.google.com/store/apps/details?id=a.b"},
      {"file:///etc/passwd", std::nullopt},
      {"/tmp/program.desktop", std::nullopt},
      {"--help", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [link, opened] : cases) EXPECT_EQ(DesktopUrl(link), opened) << link;
}

}  // namespace
}  // namespace Jorvane::desktop
