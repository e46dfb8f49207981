/*
 * Looks up the bundle of an address afresh for each load or test, and ends the subscription
 * through the bundle reached last.
 */
#include "content/bundles/path_ab.h"

#include "content/bundles/asset_bundle_manager.h"

namespace Jorvane {

// Only the address changes; `abRef` and `listener_` stay as they were.
PathAB& PathAB::operator=(const ABAddress& address) {
  ABAddress::operator=(address);
  return *this;
}

bool PathAB::Exists() {
  return ReachBundle() && abRef->Exists(spriteABAlias);
}

void PathAB::RemoveListener() {
  if (!abRef || !listener_) return;
  abRef->RemoveListener(*listener_);
  abRef->OnAssetBundleAboutToChange.Unsubscribe(*listener_);
}

bool PathAB::ReachBundle() {
  if (IsEmpty()) return false;
  abRef = AssetBundleManager::GetAssetBundle(assetBundleName);
  return static_cast<bool>(abRef);
}

}  // namespace Jorvane
