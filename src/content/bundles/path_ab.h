#pragma once

#include "content/bundles/asset_bundle_ref.h"
#include "core/settings/ab_address.h"

namespace Jorvane {

// The address of a component's asset, and its subscription to the bundle that holds it.
struct PathAB : ABAddress {
  PathAB() = default;
  PathAB(const ABAddress& address) : ABAddress(address) {}
  PathAB& operator=(const ABAddress& address);

  // Null, without a word in the log, when the address is empty.
  template <typename T>
  std::shared_ptr<const T> Load(const BundleListener& listener) {
    listener_ = listener.owner;
    return ReachBundle() ? abRef->LoadAsset<T>(spriteABAlias, listener) : nullptr;
  }
  bool Exists();
  void RemoveListener();

  // The bundle that the last load or test reached.
  Ref<AssetBundleRef> abRef;

 private:
  bool ReachBundle();

  Ref<const Tracked> listener_;
};

}  // namespace Jorvane
