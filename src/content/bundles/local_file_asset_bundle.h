#pragma once

#include <string>
#include <string_view>

#include "core/files/local_file.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/task.h"

namespace Jorvane {

// One file of a bundle, in the app package (`StreamingAssets`) or downloaded
// (`PersistentDataPath`).
class LocalFileAssetBundle : public LocalFile {
 public:
  // Names and themes come from remote config and the preferences, so this throws
  // `std::invalid_argument` for those that would lead out of the bundles' folder.
  LocalFileAssetBundle(InternalFileLocation location, std::string_view fileName,
                       std::string_view variant);

  // The file in the app package if it ships there, else the place of its download. Throws likewise.
  static LocalFileAssetBundle Locate(std::string_view assetBundleName, std::string_view variant);

  // Such as "assetbundles/android/maingame.dark_md".
  std::string GetRelativeFileName() const override;

  // Null, and logged, in a location that holds no files. Throws `BundleError` for a damaged file;
  // a download is then set aside, so that it can be fetched again.
  AssetBundlePtr LoadAssetBundle() const;
  // The same, on the next frame.
  Task<AssetBundlePtr> LoadAssetBundleAsync() const;

  std::string fileName;
  std::string variant;
};

}  // namespace Jorvane
