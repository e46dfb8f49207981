/*
 * Wires up the embedded services. One `Backend` is made from the host's folders and shared by all
 * of them, so they serve the same files, write to one state folder and obey the same faults.
 * SDK-style services go into the registry by their interface, while those reached by web request
 * become sites of a `LocalWeb`, which `sdk::Web` reaches through the "local" route. The web object
 * is provided last, with its routes already in place.
 */
#include "platform/local/embedded_services.h"

#include "platform/engine/host.h"
#include "platform/local/ads/local_ad_network.h"
#include "platform/local/app_store/local_app_store.h"
#include "platform/local/backend.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_appsflyer.h"
#include "platform/local/local_consent_site.h"
#include "platform/local/local_firebase.h"
#include "platform/local/local_firestore.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_storage.h"
#include "platform/local/local_web.h"
#include "platform/local/playfab/local_playfab.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/versions.h"

namespace Jorvane::local {
namespace {

// The services that the app calls through an SDK.
void ProvideSdks(const std::shared_ptr<Backend>& backend) {
  sdk::Provide<sdk::Appodeal>(std::make_shared<LocalAdNetwork>(backend));
  sdk::Provide<sdk::AppStore>(std::make_shared<LocalAppStore>(backend));
  sdk::Provide<sdk::PlayFabClientAPI>(MakeLocalPlayFab(backend));
  sdk::Provide<sdk::FirebaseRemoteConfig>(std::make_shared<LocalRemoteConfig>(backend));
  sdk::Provide<sdk::Firestore>(std::make_shared<LocalFirestore>(backend));
  sdk::Provide<sdk::AppsFlyer>(std::make_shared<LocalAppsFlyer>(backend));
  // This and the next call provide several services each, so they register them on their own.
  ProvideFirebase(backend);
  ProvideAnalytics(backend);
  sdk::Provide<sdk::FirebaseStorage>(std::make_shared<LocalStorage>(backend));
  sdk::Provide<sdk::AndroidNotificationCenter>(std::make_shared<LocalNotifications>(backend));
}

// The services that the app reaches by web request, at "local://NAME".
std::shared_ptr<LocalWeb> MakeSites(const std::shared_ptr<Backend>& backend) {
  auto sites = std::make_shared<LocalWeb>(backend);
  // Answers 204 with no body, whatever is asked, and needs no file.
  sites->Serve("probe", [](const auto&...) { return sdk::WebResponse::Answer(204); });
  sites->Serve("geolocation", [backend](const auto&...) {
    // Read anew for each request, so an edited file shows up without a restart. Without the file
    // the answer is 404 with an empty body.
    const auto answer = backend->Read("geolocation.json");
    return sdk::WebResponse::Answer(answer ? 200 : 404, answer.value_or(""));
  });
  sites->Serve("consent", ConsentSite(backend));
  sites->Serve("storage", StorageSite(backend));
  return sites;
}

}  // namespace

void ProvideEmbeddedServices(const std::filesystem::path& overlay,
                             std::shared_ptr<sdk::WebTransport> network) {
  // The folders come from the host, which is why the engine has to run before this is called.
  const Host& host = CurrentHost();
  // Both folders are named "backend" but have different parents: one comes with the package, the
  // other is written to.
  const auto backend = std::make_shared<Backend>(Backend::Folders{
      .shipped = host.packageFolder / "backend",
      .overlay = overlay,
      .state = host.dataFolder / "backend",
  });
  ProvideSdks(backend);
  // The engine and these services have no releases of their own.
  sdk::Provide<sdk::Versions>(
      std::make_shared<sdk::Versions>("built in", "embedded", "embedded", "embedded"));

  auto web = std::make_shared<sdk::Web>();
  web->Route("local", MakeSites(backend));
  if (network) {
    // The first route gets a copy and the second takes over the pointer. Moving it here already
    // would leave "https" with null.
    web->Route("http", network);
    web->Route("https", std::move(network));
  }
  sdk::Provide<sdk::Web>(std::move(web));
}

}  // namespace Jorvane::local
