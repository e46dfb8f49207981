/*
 * Holds a bundle and, if wanted, a list of its assets read in advance. Lookups try the list first
 * and the bundle second. A reload runs in order: tell listeners, unload, put the new bundle in
 * place, tell them again so that they load afresh.
 */
#include "content/bundles/asset_bundle_ref.h"

#include <algorithm>

#include "core/log/debug.h"
#include "platform/engine/waits.h"

namespace Jorvane {
namespace {

void InvokeAssetBundleChangeListener(const Event<>& event) {
  event.RaiseCatching([](const std::exception&) {});
}

void SubscribeOnce(Event<>& event, const Tracked& owner, const std::function<void()>& callback) {
  if (!callback) return;
  // Removing the owner first keeps a component that loads repeatedly from being called several
  // times for one reload. An empty callback returns earlier and leaves an existing subscription
  // alone.
  event.Unsubscribe(owner);
  event.Subscribe(owner, callback);
}

bool Holds(const std::vector<Asset>& assets, std::string_view alias) {
  return std::ranges::find(assets, alias, NameOf) != assets.end();
}

}  // namespace

bool AssetBundleRef::Exists(std::string_view alias) const {
  return (assets && Holds(*assets, alias)) ||
         (assetBundle && Holds(assetBundle->AllAssets(), alias));
}

void AssetBundleRef::NotifyListenersForUnload() const {
  InvokeAssetBundleChangeListener(OnAssetBundleAboutToChange);
}

void AssetBundleRef::UnloadAssetBundle(bool unloadAllLoadedObjects) {
  assetBundle.reset();
  if (unloadAllLoadedObjects) assets.reset();
}

void AssetBundleRef::ReloadAssetBundle(AssetBundlePtr bundle, bool loadAllAssets) {
  assetBundle = std::move(bundle);
  // The old list has to go even when no new one is read, or lookups would still find the old
  // theme's assets in it.
  assets.reset();
  if (loadAllAssets && assetBundle) assets = assetBundle->AllAssets();
  InvokeAssetBundleChangeListener(OnAssetBundleChanged);
}

Task<> AssetBundleRef::ReloadAssetBundleAsync(AssetBundlePtr bundle, bool loadAllAssets) {
  // Set before the wait, so that a lookup during that frame can already fall back on the new
  // bundle. The listeners hear of it only from `ReloadAssetBundle` below.
  assetBundle = bundle;
  if (loadAllAssets) co_await NextFrame();
  ReloadAssetBundle(std::move(bundle), loadAllAssets);
}

void AssetBundleRef::Subscribe(const BundleListener& listener) {
  if (!listener.owner) return;
  SubscribeOnce(OnAssetBundleChanged, *listener.owner, listener.OnAssetBundleChanged);
  SubscribeOnce(OnAssetBundleAboutToChange, *listener.owner, listener.OnAssetBundleAboutToChange);
}

void AssetBundleRef::WarnOfMissing(std::string_view alias) {
  Debug::LogWarning(fmt::format("Asset: {} not found on any assetbundle", alias));
}

}  // namespace Jorvane
