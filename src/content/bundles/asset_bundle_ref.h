#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"

namespace Jorvane {

// Who wants to hear of a bundle's reloads, for as long as `owner` lives. Callbacks may be empty.
struct BundleListener {
  const Tracked* owner = nullptr;
  std::function<void()> OnAssetBundleAboutToChange;
  std::function<void()> OnAssetBundleChanged;
};

// A loaded bundle, in whichever theme. A reload swaps what is inside and keeps the listeners.
class AssetBundleRef : public Tracked {
 public:
  // The asset, or null and a warning. Either way `listener` is subscribed, once however often its
  // owner loads.
  template <typename T>
  std::shared_ptr<const T> LoadAsset(std::string_view alias, const BundleListener& listener = {}) {
    auto asset = assets ? FindAsset<T>(*assets, alias) : nullptr;
    if (!asset && assetBundle) asset = assetBundle->LoadAsset<T>(alias);
    Subscribe(listener);
    if (!asset) WarnOfMissing(alias);
    return asset;
  }
  bool Exists(std::string_view alias) const;

  // Takes `owner` off `OnAssetBundleChanged` only.
  void RemoveListener(const Tracked& owner) { OnAssetBundleChanged.Unsubscribe(owner); }

  void NotifyListenersForUnload() const;
  // Without `unloadAllLoadedObjects`, `assets` keeps answering until the next bundle is in place.
  void UnloadAssetBundle(bool unloadAllLoadedObjects);
  void ReloadAssetBundle(AssetBundlePtr bundle, bool loadAllAssets);
  Task<> ReloadAssetBundleAsync(AssetBundlePtr bundle, bool loadAllAssets);

  AssetBundlePtr assetBundle;
  std::optional<std::vector<Asset>> assets;
  // A listener that throws is passed over in silence.
  Event<> OnAssetBundleAboutToChange;
  Event<> OnAssetBundleChanged;

 private:
  void Subscribe(const BundleListener& listener);
  static void WarnOfMissing(std::string_view alias);
};

}  // namespace Jorvane
