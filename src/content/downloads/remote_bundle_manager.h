#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/downloads/bundle_download.h"

// Downloads theme bundles in a queue of groups. Only the oldest group runs, its bundles side by
// side, unless `StartAllDownloads` starts the others too. Main thread only.
//
// A group that is dropped before it starts still calls back, with bundles that it did not fetch,
// so that nobody waits for it for ever. The callers check `IsDownloaded` of each bundle.
namespace Jorvane::RemoteBundleManager {

// Seconds that the connection check may take.
inline constexpr int connectionTimeout = 2;

// Oldest first.
const std::vector<std::shared_ptr<BundleDownload>>& DownloadQueue();

// Queues the bundles that are missing and answers true; when every one is on the device, without
// asking the network first. Offline with bundles missing it answers false, and never calls back.
// Nulls are passed over.
Task<bool> RequestDownloads(RemoteBundles bundles, DownloadsCompleted onDownloadsCompleted);
Task<bool> RequestDownload(std::shared_ptr<RemoteBundle> bundle,
                           std::function<void(const std::shared_ptr<RemoteBundle>&)> onCompleted);
// Appends a group of the bundles that are neither on the device nor downloading. With none, calls
// back with an empty list: once the bundles that are downloading have ended, else at once.
void QueueDownload(RemoteBundles bundles, DownloadsCompleted onDownloadsCompleted);
// Starts every queued group that waits, and calls back once every transfer of the queue has ended.
Task<> StartAllDownloads(std::function<void()> onAllDownloadsCompleted = {});
// These drop groups that have not started; a running group always finishes.
void CancelAllDownloads();
void CancelDownload(const std::shared_ptr<RemoteBundle>& bundle);

void ProcessQueue();
void OnBundleDownloadComplete(BundleDownload& group);

// Every bundle of the groups that are downloading.
RemoteBundles DownloadingRemoteBundles();
bool IsDownloading();
// From 0 to 1 over those bundles; 0 while nothing is known of their size.
float Progress();
// Such as "1.5Mb / 3.2Mb".
std::string ProgressInfo();

}  // namespace Jorvane::RemoteBundleManager
