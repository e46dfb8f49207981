#include "platform/local/local_firebase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/waits.h"
#include "platform/local/install_id.h"
#include "platform/sdk/firebase_app.h"
#include "platform/sdk/firebase_auth.h"
#include "platform/sdk/firebase_messaging.h"
#include "platform/sdk/registry.h"

namespace Jorvane::local {
namespace {

constexpr char kAuth[] = "auth";
constexpr char kMessaging[] = "messaging";

// The embedded services need nothing of the device.
class LocalApp final : public sdk::FirebaseApp {
 public:
  Task<sdk::DependencyStatus> CheckAndFixDependenciesAsync() override {
    co_await NextFrame();
    co_return sdk::DependencyStatus::Available;
  }
};

class LocalAuth final : public sdk::FirebaseAuth, public Tracked {
 public:
  explicit LocalAuth(std::shared_ptr<Backend> backend)
      : backend_(std::move(backend)), account_(backend_->LoadState<Account>(kAuth)) {}

  std::optional<sdk::FirebaseUser> CurrentUser() const override {
    if (account_.userId.empty()) return std::nullopt;
    return sdk::FirebaseUser{{.providerId = "Firebase", .userId = account_.userId},
                             /*isAnonymous=*/true};
  }

  Task<sdk::FirebaseUser> SignInAnonymouslyAsync() override {
    try {
      if (CurrentUser()) {
        co_await backend_->Respond(kAuth);
      } else {
        co_await backend_->RoundTrip(kAuth, "SignInAnonymously", Json::object());
        account_.userId = InstallId(*backend_, kAuth);
        backend_->SaveState(kAuth, account_);
      }
    } catch (const sdk::ServiceError& error) {
      using enum sdk::AuthError;
      throw sdk::AuthException(backend_->IsOnline() ? Failure : NetworkRequestFailed, error.what());
    }
    StateChanged.Raise();
    IdTokenChanged.Raise();
    co_return *CurrentUser();
  }

  Task<std::string> TokenAsync(bool forceRefresh) override {
    if (!CurrentUser()) throw sdk::AuthException(sdk::AuthError::Failure, "Nobody is signed in");
    if (forceRefresh) {
      co_await backend_->RoundTrip(kAuth, "RefreshToken", Json::object());
    } else {
      co_await NextFrame();
    }
    co_return InstallId(*backend_, "id token");
  }

 private:
  struct Account {
    std::string userId;
    JV_RECORD(Account, (userId));
  };

  std::shared_ptr<Backend> backend_;
  Account account_;
};

// The instance's token is also the one that push messages are sent to.
class LocalMessaging final : public sdk::FirebaseMessaging,
                             public sdk::FirebaseInstanceId,
                             public Tracked {
 public:
  explicit LocalMessaging(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  Task<std::string> GetTokenAsync() override {
    co_await backend_->RoundTrip(kMessaging, "GetToken", Json::object());
    co_return InstallId(*backend_, kMessaging);
  }

  void SetListeners(Listeners listeners) override {
    RemoveListeners();
    delivery_ = Deliver(std::move(listeners));
  }
  void RemoveListeners() override { delivery_.Cancel(); }

 private:
  struct Inbox {
    std::vector<std::string> delivered;
    JV_RECORD(Inbox, (delivered));
  };

  Task<> Deliver(Listeners listeners) {
    try {
      co_await backend_->RoundTrip(kMessaging, "Register", Json::object());
    } catch (const sdk::ServiceError&) {
      co_return;  // The messages wait on the server.
    }
    listeners.TokenReceived(InstallId(*backend_, kMessaging));

    auto inbox = backend_->LoadState<Inbox>(kMessaging);
    const auto messages =
        FromJson<std::vector<sdk::FirebaseMessage>>(backend_->ReadJson("messages.json"));
    for (const sdk::FirebaseMessage& message : messages) {
      if (std::ranges::count(inbox.delivered, message.MessageId) > 0) continue;
      inbox.delivered.push_back(message.MessageId);
      backend_->SaveState(kMessaging, inbox);
      listeners.MessageReceived(message);
    }
  }

  std::shared_ptr<Backend> backend_;
  Task<> delivery_;
};

}  // namespace

void ProvideFirebase(const std::shared_ptr<Backend>& backend) {
  sdk::Provide<sdk::FirebaseApp>(std::make_shared<LocalApp>());
  sdk::Provide<sdk::FirebaseAuth>(std::make_shared<LocalAuth>(backend));
  const auto messaging = std::make_shared<LocalMessaging>(backend);
  sdk::Provide<sdk::FirebaseMessaging>(messaging);
  sdk::Provide<sdk::FirebaseInstanceId>(messaging);
}

}  // namespace Jorvane::local
