/*
 * Stands in for five reporting SDKs by turning their calls into JSON entries for the backend.
 * Firebase Analytics, Crashlytics and Amplitude send through an `Outbox` of their own, which also
 * receives their collection switch. Bugsnag posts straight to the backend, and Facebook only
 * imitates its start-up. Amplitude and Bugsnag drop what comes before their init call, so the app
 * has to initialize them before it reports anything.
 */
#include "platform/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/local/install_id.h"
#include "platform/local/outbox.h"
#include "platform/sdk/amplitude.h"
#include "platform/sdk/bugsnag.h"
#include "platform/sdk/facebook.h"
#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

class LocalFirebaseAnalytics final : public sdk::FirebaseAnalytics {
 public:
  explicit LocalFirebaseAnalytics(std::shared_ptr<Backend> backend)
      : outbox_(std::move(backend), "firebase_analytics") {}

  // The switch is handed to the outbox and not tested in the methods below, so a new method needs
  // no check of its own as long as it posts there.
  void SetAnalyticsCollectionEnabled(bool enabled) override { outbox_.SetOpen(enabled); }
  void SetUserId(const std::string& userId) override {
    outbox_.Post("SetUserId", {{"userId", userId}});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    outbox_.Post("SetUserProperty", {{"name", name}, {"value", value}});
  }
  void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override {
    outbox_.Post("SetCurrentScreen", {{"screenName", screenName}, {"screenClass", screenClass}});
  }
  void LogEvent(const std::string& name, const sdk::EventParameters& parameters) override {
    outbox_.Post("LogEvent", EventJson(name, parameters));
  }

 private:
  Outbox outbox_;
};

class LocalCrashlytics final : public sdk::Crashlytics {
 public:
  explicit LocalCrashlytics(std::shared_ptr<Backend> backend)
      : outbox_(std::move(backend), "crashlytics") {}

  void SetCrashlyticsCollectionEnabled(bool enabled) override { outbox_.SetOpen(enabled); }
  void SetUserId(const std::string& userId) override {
    outbox_.Post("SetUserId", {{"userId", userId}});
  }
  void Log(const std::string& message) override { outbox_.Post("Log", {{"message", message}}); }
  void LogException(const std::exception& exception, const std::string& source) override {
    // Only the text of `what()` and the source are kept; the exception's type is not.
    outbox_.Post("LogException", {{"source", source}, {"message", exception.what()}});
  }

 private:
  Outbox outbox_;
};

// Adds the user to each entry and sends nothing until `init` has named one. The device id does not
// depend on `init`: it is derived from the install and stays the same between launches once the
// install's seed is saved.
class LocalAmplitude final : public sdk::Amplitude {
 public:
  explicit LocalAmplitude(std::shared_ptr<Backend> backend)
      : backend_(backend), outbox_(std::move(backend), "amplitude") {}

  // It has no log of its own, and makes no events of its own.
  void setLogging(bool) override {}
  void trackSessionEvents(bool) override {}

  // The first argument is ignored, so it cannot end up in the log. A second call changes the user
  // for later entries only.
  void init(const std::string&, const std::string& userId) override { userId_ = userId; }
  // The sense is reversed: opting out closes the outbox.
  void setOptOut(bool optOut) override { outbox_.SetOpen(!optOut); }
  std::string getDeviceId() override { return InstallId(*backend_, "amplitude"); }

  void logEvent(const std::string& name, const sdk::EventParameters& properties) override {
    Post("logEvent", EventJson(name, properties));
  }
  void setUserProperty(const std::string& name, const sdk::EventValue& value) override {
    Post("setUserProperty", {{"name", name}, {"value", ValueJson(value)}});
  }

 private:
  void Post(std::string_view call, Json args) {
    // Tests whether `init` was called, not whether the id has text: an empty user id still lets
    // entries through.
    if (!userId_) return;
    // `args` is taken by value so that the user can be added here, for events and properties
    // alike.
    args["userId"] = *userId_;
    outbox_.Post(call, args);
  }

  // Has to stay declared before `outbox_`. Members are initialized in this order, and the
  // constructor copies the pointer here before it moves it into the outbox.
  std::shared_ptr<Backend> backend_;
  Outbox outbox_;
  std::optional<std::string> userId_;  // none before `init`
};

// Reports only what it is told of. The app's log passes it every exception.
class LocalBugsnag final : public sdk::Bugsnag {
 public:
  explicit LocalBugsnag(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  void Init(const std::string&, bool) override { initialized_ = true; }
  // Replaces the whole configuration. It may come before or after `Init`, because the release
  // stage is read at each `Notify`.
  void Configure(Configuration configuration) override {
    configuration_ = std::move(configuration);
  }
  void Notify(const std::exception& exception, sdk::Severity severity) override {
    if (!initialized_) return;
    // The result is ignored and nothing is kept for later, so a report made offline is lost.
    backend_->Post("bugsnag", "Notify",
                   {{"message", exception.what()},
                    {"severity", EnumName(severity)},
                    {"releaseStage", configuration_.ReleaseStage}});
  }

 private:
  std::shared_ptr<Backend> backend_;
  bool initialized_ = false;
  Configuration configuration_;
};

// Goes through a start-up and nothing more: nobody is ever logged in, and nothing is written to
// the call log.
class LocalFacebook final : public sdk::Facebook, public Tracked {
 public:
  explicit LocalFacebook(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  // Returns without waiting for the start. The callback is moved into the coroutine, which keeps
  // it until the service has answered.
  void Init(std::function<void()> onInitComplete) override { Start(std::move(onInitComplete)); }
  bool IsInitialized() const override { return initialized_; }
  bool IsLoggedIn() const override { return false; }

 private:
  Task<> Start(std::function<void()> onInitComplete) {
    try {
      // `Respond` and not `RoundTrip`, so the start also succeeds offline. A "fail" for "facebook"
      // leads to the catch below; a "hang" means that the callback never comes.
      co_await backend_->Respond("facebook");
      // Set before the callback runs, because the app may ask `IsInitialized` from inside it.
      initialized_ = true;
    } catch (const sdk::ServiceError&) {
      // The callback comes all the same, and finds the SDK not initialized.
    }
    onInitComplete();
  }

  std::shared_ptr<Backend> backend_;
  bool initialized_ = false;
};

}  // namespace

void ProvideAnalytics(const std::shared_ptr<Backend>& backend) {
  sdk::Provide<sdk::FirebaseAnalytics>(std::make_shared<LocalFirebaseAnalytics>(backend));
  sdk::Provide<sdk::Crashlytics>(std::make_shared<LocalCrashlytics>(backend));
  sdk::Provide<sdk::Amplitude>(std::make_shared<LocalAmplitude>(backend));
  sdk::Provide<sdk::Bugsnag>(std::make_shared<LocalBugsnag>(backend));
  sdk::Provide<sdk::Facebook>(std::make_shared<LocalFacebook>(backend));
}

}  // namespace Jorvane::local
