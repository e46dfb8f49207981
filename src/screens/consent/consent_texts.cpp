/*
 * Puts together the localized texts of the consent screens, with links and their color filled in.
 * Both screens share the introduction and the Californian paragraph. Names, links and translations
 * are looked up at each call, so a text has to be built again to reflect a change.
 */
#include "screens/consent/consent_texts.h"

#include "content/localization/localization_controller.h"
#include "core/settings/game_settings.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/consent/geo_location_controller.h"

namespace Jorvane {
namespace {

using Texts = JV_LocalizationController;

std::string LinkTo(LegalNoticeIdentifier notice) {
  return JV_ConsentController::instance().GetLegalNotice(notice);
}

std::string Introduction(Color linkColor) {
  // The arguments go in by position: link, color, then the game type, which is itself a key
  // translated first.
  return Texts::GetString("JV_Consent_GDPR_Intro",
                          {LinkTo(LegalNoticeIdentifier::COOKIE_POLICY), linkColor.ToHexRgb(),
                           Texts::GetString(JV_GameSettings::Get().gameTypeKey)});
}

std::string CalifornianRights() {
  return Texts::GetString("JV_Consent_GDPR_CCPA");
}

}  // namespace

std::string GDPRScreenText(Color linkColor) {
  const std::string gameName = JV_GameSettings::Get().gameName();
  std::string text = Texts::GetString("JV_Consent_Welcome", {gameName}) + "\n" +
                     Texts::GetString("JV_Consent_PWK", {gameName}) + "\n\n" +
                     Introduction(linkColor);
  // Depends on the location here, whereas `CCPANoticeText` includes the paragraph unconditionally.
  if (JV_GeoLocationController::instance().GeoData().IsCalifornian()) text += CalifornianRights();
  return text +
         Texts::GetString("JV_Consent_GDPR_End",
                          {LinkTo(LegalNoticeIdentifier::PRIVACY_POLICY), linkColor.ToHexRgb()});
}

std::string CCPANoticeText(Color linkColor) {
  return Introduction(linkColor) + CalifornianRights();
}

}  // namespace Jorvane
