#include "engagement/consent/iubenda/iubenda_manager.h"

#include "core/settings/settings_asset.h"

namespace Jorvane {

Task<> IubendaManager::Initialize(std::string id) {
  config_ = LoadSettingsAsset<IubendaConfig>("IubendaConfig");
  id_ = std::move(id);
  return {};
}

const IubendaConfig& IubendaManager::config() const {
  if (!config_) throw std::logic_error("IubendaManager is not initialized");
  return *config_;
}

std::string IubendaManager::GetRequestURL(GDPRCategory category) const {
  return config().domain + std::string(GetStringValue(category));
}

Task<> IubendaManager::RegisterUser() {
  PostSubjectRequest request{PostSubjectRequestOptions(id_)};
  co_await request.SendAsync();
}

Task<bool> IubendaManager::GiveConsent(PostConsentRequest::Callback onConsentGiven) {
  return PostDecision(true, std::move(onConsentGiven));
}

Task<bool> IubendaManager::WithdrawConsent(PostConsentRequest::Callback onConsentWithdrawn) {
  return PostDecision(false, std::move(onConsentWithdrawn));
}

Task<bool> IubendaManager::PostDecision(bool general, PostConsentRequest::Callback onPosted) {
  PostConsentRequest request(PostConsentRequestOptions(id_, LatestLegalNoticeList(), {general}),
                             std::move(onPosted));
  co_return co_await request.SendAsync();
}

Task<> IubendaManager::GetConsent(GetConsentRequest::Callback onConsentRetrieved) {
  GetConsentRequest request(GetConsentRequestOptions(id_, 1), std::move(onConsentRetrieved));
  co_await request.SendAsync();
}

Task<> IubendaManager::FetchUserPreferences() {
  GetSubjectRequest request(GetSubjectRequestOptions(id_),
                            std::bind_front(&IubendaManager::OnUserRetrieved, this));
  co_await request.SendAsync();
}

Task<> IubendaManager::FetchLegalNotices() {
  for (const auto identifier : EnumValues<LegalNoticeIdentifier>()) {
    GetLegalNoticeRequest request(GetLegalNoticeRequestOptions(identifier, 1, "en"),
                                  std::bind_front(&IubendaManager::OnLegalNoticeReceived, this));
    co_await request.SendAsync();
  }
}

std::vector<LegalNotice> IubendaManager::LatestLegalNoticeList() const {
  std::vector<LegalNotice> notices;
  notices.reserve(LatestLegalNotices.size());
  for (const auto& [identifier, notice] : LatestLegalNotices) notices.push_back(notice);
  return notices;
}

void IubendaManager::OnUserRetrieved(const GetSubjectRequest::Answer& subjects) {
  if (subjects && !subjects->empty()) UserPreferences = subjects->front().preferences;
}

void IubendaManager::OnLegalNoticeReceived(const GetLegalNoticeRequest::Answer& notices) {
  if (!notices) return;
  for (const LegalNotice& notice : *notices) {
    if (notice.identifier) LatestLegalNotices[*notice.identifier] = notice;
  }
}

}  // namespace Jorvane
