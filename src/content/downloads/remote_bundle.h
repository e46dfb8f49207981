#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/bundles/local_file_asset_bundle.h"
#include "content/downloads/download_task.h"
#include "platform/formats/enum.h"

namespace Jorvane {

JV_ENUM(DownloadStatus, (Idle, 0), (Downloading, 1), (Downloaded, 2));

// A bundle and a theme, as "sndbackground" and "Meadow".
struct RemoteBundleDefinition {
  std::string AssetBundleName() const;
  std::string Theme() const;
  // Such as "sndbackground.meadow".
  std::string Fullname() const;

  std::string assetBundleName;
  std::string theme;
};

// One theme file of a bundle that can be fetched from Firebase Storage into the persistent data
// folder, at the path where the bundle manager looks for it. The status lives only in memory: at
// the next launch a bundle is downloaded exactly when its file exists.
//
// A file appears under its own name only once it has arrived whole and reads as a bundle, so a
// transfer that fails or is cut off leaves nothing behind, and the bundle can be fetched again.
class RemoteBundle : public std::enable_shared_from_this<RemoteBundle> {
 public:
  // Throws `std::invalid_argument` for a name or theme that would lead out of the bundles' folder.
  RemoteBundle(std::string_view bundleName, std::string_view theme);
  RemoteBundle(const RemoteBundle&) = delete;
  RemoteBundle& operator=(const RemoteBundle&) = delete;

  std::string AssetBundleName() const { return bundleDefinition.AssetBundleName(); }
  std::string Theme() const { return bundleDefinition.Theme(); }
  std::string Fullname() const { return bundleDefinition.Fullname(); }
  // The last part of the reference, such as "cards.bold_md".
  std::string FileName() const;

  bool IsDownloading() const { return Status == DownloadStatus::Downloading; }
  // Whether the file is on the device, shipped or downloaded, whatever `Status` says.
  bool IsDownloaded() const { return localFileAB.Exists(); }

  // Ends when the bundle is on the device, or when its file could not be written, calling
  // `onDownloadComplete` in both cases (at once when the file is there already). Fails when the
  // transfer does, and the bundle is then `Idle` again. A call while the bundle is downloading
  // waits for the same transfer, and its callback replaces the earlier one.
  Task<> Download(std::function<void()> onDownloadComplete = {});

  const RemoteBundleDefinition bundleDefinition;
  const LocalFileAssetBundle localFileAB;
  // Such as "assetbundles/android/cards.bold_md".
  const std::string reference;
  DownloadStatus Status = DownloadStatus::Idle;
  DownloadTask downloadTask;
  std::function<void()> onDownloadComplete;

 private:
  void OnDownloadComplete(const std::string& data);
  void Log(std::string_view message) const;
};

using RemoteBundles = std::vector<std::shared_ptr<RemoteBundle>>;

}  // namespace Jorvane
