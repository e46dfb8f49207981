#include "engagement/consent/consent_controller.h"

#include "core/net/internet_connection.h"
#include "engagement/consent/geo_location_controller.h"
#include "engagement/consent/iubenda/iubenda_manager.h"
#include "platform/formats/composite_format.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr int kProbeTimeoutSeconds = 5;

const GeoData& Location() {
  return JV_GeoLocationController::instance().GeoData();
}

IubendaManager& Client() {
  return IubendaManager::instance();
}

}  // namespace

Task<> JV_ConsentController::InitializeRequirements() {
  co_await Client().Initialize(UserData::preferences().PWKID.value_or(""));
  localConsent_.Restore([this](const std::exception& error) {
    LogException(std::runtime_error(fmt::format(
        "Exception occured when trying to load LocalConsent local file json : {}", error.what())));
  });
  Log(CompositeFormat("LocalConsent exist: {0}", localConsent_.value.general.has_value()));
  UpdateRemote();
}

bool JV_ConsentController::HaveConsent() const {
  const std::optional<bool> decision = localConsent_.value.general;
  if (Location().IsCalifornian()) return decision.value_or(true);
  if (Location().IsEuropean()) return decision.value_or(false);
  return true;
}

bool JV_ConsentController::IsCCPANoticeRequired() const {
  return Location().IsCalifornian() && !Client().UserPreferences;
}

void JV_ConsentController::GiveConsent() {
  localConsent_.value.ApplyConsent(Client().LatestLegalNoticeList());
  OnDecision(true);
}

void JV_ConsentController::WithdrawConsent() {
  localConsent_.value.ApplyWithdrawConsent();
  OnDecision(false);
}

void JV_ConsentController::OnDecision(bool given) {
  // Set before the post starts, so that a quit in mid-request still posts again at the next launch.
  localConsent_.value.shouldUpdateRemote = true;
  localConsent_.Save();
  ConsentChanged.Raise(given);
  UpdateRemote();
}

Task<> JV_ConsentController::UpdateRemote() {
  LocalConsent& record = localConsent_.value;
  if (!record.shouldUpdateRemote || !record.general) co_return;

  const int post = ++postsStarted_;
  const bool accepted =
      co_await (*record.general ? Client().GiveConsent() : Client().WithdrawConsent());
  // An earlier decision that arrives last may have overwritten the latest one.
  record.shouldUpdateRemote = !accepted || post != postsStarted_;
  localConsent_.Save();
}

Task<> JV_ConsentController::RegisterUser() {
  if (co_await InternetConnectionUtils::CheckInternetConnection(kProbeTimeoutSeconds)) {
    co_await Client().RegisterUser();
  }
}

void JV_ConsentController::RegisterLocalLegalNotices() {
  localConsent_.value.ApplyConsent(Client().LatestLegalNoticeList());
  localConsent_.Save();
}

std::string JV_ConsentController::GetLegalNotice(LegalNoticeIdentifier identifier) const {
  const IubendaConfig& config = Client().config();
  return identifier == LegalNoticeIdentifier::TERMS_CONDITIONS ? config.termsAndConditionsLink
                                                               : config.privacyAndCookiesLink;
}

}  // namespace Jorvane
