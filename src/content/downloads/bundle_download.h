#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "content/downloads/remote_bundle.h"

namespace Jorvane {

using DownloadsCompleted = std::function<void(const RemoteBundles& bundles)>;

// One group of the download queue: bundles fetched side by side, or one after another.
class BundleDownload : public std::enable_shared_from_this<BundleDownload> {
 public:
  BundleDownload(RemoteBundles bundles, bool simultaneous, DownloadsCompleted onDownloadCompleted);
  BundleDownload(std::shared_ptr<RemoteBundle> bundle, DownloadsCompleted onDownloadCompleted);

  // Downloads every bundle, logging those that fail, then calls `OnDownloadCompleted` with the
  // whole list, downloaded or not, and last `onFinished` with the group, in any case. Made with
  // `std::make_shared`.
  Task<> StartDownload(std::function<void(BundleDownload& group)> onFinished);

  RemoteBundles Bundles;
  bool simultaneous = true;
  // Set when the group starts, and never cleared: a finished group leaves the queue.
  bool IsDownloading = false;
  DownloadsCompleted OnDownloadCompleted;
  // The wait for all bundles of a side-by-side group.
  Task<> task;

 private:
  Task<> DownloadAll();
};

}  // namespace Jorvane
