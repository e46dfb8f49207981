/*
 * Gives the AppsFlyer SDK one object to call, and forwards its answers unchanged to two listeners,
 * one for conversion data and one for invite links. The listeners are set separately, and either
 * may be absent. An answer that comes without a listener is dropped, not kept for later, so the
 * listeners have to be set before the SDK is given this object.
 */
#pragma once

#include <string>

#include "core/services/scene_singleton.h"
#include "platform/sdk/appsflyer.h"

namespace Jorvane {

// The scene object that AppsFlyer answers to. It passes each answer on to its listener, if it has
// one.
class JV_AppsflyerCallbackReceiver final : public SceneSingleton<JV_AppsflyerCallbackReceiver>,
                                           public sdk::IAppsFlyerConversionData,
                                           public sdk::IAppsFlyerUserInvite {
 public:
  // Replaces the earlier listener, as there is room for one. Taking a reference means that a
  // listener can be exchanged but not removed.
  void SetConversionDataCallbackListener(sdk::IAppsFlyerConversionData& listener) {
    conversionDataListener_ = &listener;
  }
  void SetUserInviteCallbackListener(sdk::IAppsFlyerUserInvite& listener) {
    userInviteListener_ = &listener;
  }

  void onConversionDataSuccess(const std::string& conversionData) override {
    if (conversionDataListener_) conversionDataListener_->onConversionDataSuccess(conversionData);
  }
  void onConversionDataFail(const std::string& error) override {
    if (conversionDataListener_) conversionDataListener_->onConversionDataFail(error);
  }
  void onAppOpenAttribution(const std::string& attributionData) override {
    if (conversionDataListener_) conversionDataListener_->onAppOpenAttribution(attributionData);
  }
  void onAppOpenAttributionFailure(const std::string& error) override {
    if (conversionDataListener_) conversionDataListener_->onAppOpenAttributionFailure(error);
  }

  void onInviteLinkGenerated(const std::string& link) override {
    if (userInviteListener_) userInviteListener_->onInviteLinkGenerated(link);
  }
  void onInviteLinkGeneratedFailure(const std::string& error) override {
    if (userInviteListener_) userInviteListener_->onInviteLinkGeneratedFailure(error);
  }
  void onOpenStoreLinkGenerated(const std::string& link) override {
    if (userInviteListener_) userInviteListener_->onOpenStoreLinkGenerated(link);
  }

 private:
  // Neither listener is owned. Each must stay alive for as long as the SDK may still answer.
  sdk::IAppsFlyerConversionData* conversionDataListener_ = nullptr;
  sdk::IAppsFlyerUserInvite* userInviteListener_ = nullptr;
};

}  // namespace Jorvane
