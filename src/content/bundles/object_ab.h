#pragma once

#include "content/bundles/path_ab.h"
#include "platform/engine/component.h"

namespace Jorvane {

// A component that takes assets from theme bundles: when it starts, and again whenever one of those
// bundles is reloaded. What is missing is logged, and the component keeps what it had.
class ObjectAB : public Component {
 public:
  virtual void LoadAssets() = 0;

 protected:
  virtual void RemovePathABListeners() = 0;
  virtual void OnAssetBundleAboutToChange() {}
  void OnAssetBundleChanged() { LoadAssets(); }

  template <typename T>
  std::shared_ptr<const T> Load(PathAB& path) {
    return path.Load<T>(
        {this, [this] { OnAssetBundleAboutToChange(); }, [this] { OnAssetBundleChanged(); }});
  }

  void OnStart() override { LoadAssets(); }
  void OnDestroy() override { RemovePathABListeners(); }
};

}  // namespace Jorvane
