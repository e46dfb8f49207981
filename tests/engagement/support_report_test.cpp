/*
 * Checks the support mail by reading back the `mailto:` address the fake device was asked to open.
 */
#include "engagement/support/support_report.h"

#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "platform/formats/url.h"
#include "support/backend_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using SupportReportTest = BackendTest;
using testing::HasSubstr;

// The user data is loaded first because the mail carries the player's `PWKID` as the support
// number. One warning and one error are logged, and just the error may appear; its braces must
// come through as plain text and not as a format placeholder.
TEST_F(SupportReportTest, TheMailNamesThePlayerAndCarriesOnlyTheErrors) {
  UserData::InitUserData();
  Await(JV_LocalizationController::instance().InitializeService());
  ExpectError("{broken}");
  Debug::LogWarning("harmless");
  Debug::LogError("{broken}");

  SendMailCrossPlatform::SendContactUsEmail("help@spades.example");
  const std::string mail = UnescapeUrl(Device().openedUrls.at(0));
  EXPECT_THAT(mail, HasSubstr("mailto:help@spades.example?subject="));
  EXPECT_THAT(mail, HasSubstr("AppName: Sample\nApp version: v1.0.0("));
  EXPECT_THAT(mail, HasSubstr("Language: English\nCountry: US\nScreen: 1080:2340\nAppVersion: "));
  EXPECT_THAT(mail, HasSubstr("Support Number: " + *UserData::preferences().PWKID +
                              "\n\n\nLogs : \n\n[00.000]: [Error]: {broken}"));
  EXPECT_THAT(mail, Not(HasSubstr("harmless")));
}

}  // namespace
}  // namespace Jorvane
