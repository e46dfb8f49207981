/*
 * Keeps the download queue and decides which of its groups runs. `QueueDownload` filters a request
 * into a new group, `ProcessQueue` starts the oldest one when nothing runs, and
 * `OnBundleDownloadComplete` removes a finished group and calls `ProcessQueue` again. They work on
 * one shared `queue`, which a start or a callback can change before the call returns, so loops
 * that start groups or call back run over copies. Progress is summed over the groups that are
 * running.
 */
#include "content/downloads/remote_bundle_manager.h"

#include <algorithm>

#include "core/common/texts.h"
#include "core/log/debug.h"
#include "core/net/internet_connection.h"

namespace Jorvane::RemoteBundleManager {
namespace {

using Group = std::shared_ptr<BundleDownload>;

std::vector<Group> queue;

RemoteBundles WithoutNulls(RemoteBundles bundles) {
  std::erase(bundles, nullptr);
  return bundles;
}

Task<> AfterRunningTransfers(RemoteBundles downloading, DownloadsCompleted callback) {
  // The transfers run already, so waiting for them in turn takes about as long as the slowest. The
  // parameter keeps the bundles alive, and one failure does not end the wait for the others.
  for (const auto& bundle : downloading) {
    try {
      co_await bundle->downloadTask.task;
    } catch (const std::exception& error) {
      Debug::LogCustomException(error, ExceptionSource::JV, LogCategory::GAME,
                                "RemoteBundleManager");
    }
  }
  if (callback) callback({});
}

// Those that are gone from the queue already, so that a callback may queue again.
void CallBackDropped(const std::vector<Group>& dropped) {
  for (const Group& group : dropped) {
    if (group->OnDownloadCompleted) group->OnDownloadCompleted(group->Bundles);
  }
}

// Bundles of a running group that have ended still count, so the sums do not drop when one of
// several finishes.
std::int64_t Sum(std::atomic<std::int64_t> DownloadTask::* count) {
  std::int64_t sum = 0;
  for (const auto& bundle : DownloadingRemoteBundles()) sum += bundle->downloadTask.*count;
  return sum;
}

}  // namespace

const std::vector<Group>& DownloadQueue() {
  return queue;
}

Task<bool> RequestDownloads(RemoteBundles bundles, DownloadsCompleted onDownloadsCompleted) {
  // Nulls go first, as the test below looks into each bundle. An empty list then counts as all
  // there, and calls back at once.
  bundles = WithoutNulls(std::move(bundles));
  const bool allThere = std::ranges::all_of(bundles, &RemoteBundle::IsDownloaded);
  if (!allThere && !co_await InternetConnectionUtils::CheckInternetConnection(connectionTimeout)) {
    co_return false;
  }
  QueueDownload(std::move(bundles), std::move(onDownloadsCompleted));
  co_return true;
}

Task<bool> RequestDownload(std::shared_ptr<RemoteBundle> bundle,
                           std::function<void(const std::shared_ptr<RemoteBundle>&)> onCompleted) {
  co_return co_await RequestDownloads({bundle}, [bundle, onCompleted](const RemoteBundles&) {
    if (onCompleted) onCompleted(bundle);
  });
}

void QueueDownload(RemoteBundles bundles, DownloadsCompleted onDownloadsCompleted) {
  bundles = WithoutNulls(std::move(bundles));
  RemoteBundles downloadable;
  RemoteBundles downloading;
  for (const auto& bundle : bundles) {
    if (bundle->IsDownloading()) {
      downloading.push_back(bundle);
    } else if (!bundle->IsDownloaded()) {
      // The bundle may also wait in an older group. If that one has fetched it by the time this
      // group runs, `Download` finds the file and ends at once.
      downloadable.push_back(bundle);
    }
  }

  if (!downloadable.empty()) {
    // Bundles that an earlier request is fetching are part of this one too: the caller hears back
    // once they have ended as well, or it would go on without them.
    if (!downloading.empty() && onDownloadsCompleted) {
      // `fetched` is copied into the second callback, so the caller gets the list of its own group
      // and not the empty one from `AfterRunningTransfers`.
      onDownloadsCompleted =
          [downloading, callback = std::move(onDownloadsCompleted)](const RemoteBundles& fetched) {
            AfterRunningTransfers(downloading,
                                  [callback, fetched](const RemoteBundles&) { callback(fetched); });
          };
    }
    queue.push_back(std::make_shared<BundleDownload>(std::move(downloadable), true,
                                                     std::move(onDownloadsCompleted)));
    ProcessQueue();
  } else if (!downloading.empty()) {
    AfterRunningTransfers(std::move(downloading), std::move(onDownloadsCompleted));
  } else if (onDownloadsCompleted) {
    onDownloadsCompleted({});
  }
}

Task<> StartAllDownloads(std::function<void()> onAllDownloadsCompleted) {
  // Loops over a copy, since a group that ends within the call is erased from `queue`. That may
  // also start the next group, hence the test of `IsDownloading` on each turn.
  for (const Group& group : std::vector(queue)) {
    if (!group->IsDownloading) group->StartDownload(OnBundleDownloadComplete);
  }
  std::vector<AnyTask> transfers;
  for (const Group& group : queue) {
    for (const auto& bundle : group->Bundles) {
      if (bundle->IsDownloading()) transfers.push_back(bundle->downloadTask.task);
    }
  }
  try {
    co_await WhenAll(std::move(transfers));
  } catch (const std::exception&) {
    // Each group has reported its own.
  }
  if (onAllDownloadsCompleted) onAllDownloadsCompleted();
}

void CancelAllDownloads() {
  std::vector<Group> dropped;
  // The callbacks wait until `erase_if` is done: one that queued a group in the middle would
  // change the vector under it.
  std::erase_if(queue, [&](const Group& group) {
    if (group->IsDownloading) return false;
    dropped.push_back(group);
    return true;
  });
  CallBackDropped(dropped);
}

void CancelDownload(const std::shared_ptr<RemoteBundle>& bundle) {
  std::vector<Group> dropped;
  std::erase_if(queue, [&](const Group& group) {
    if (group->IsDownloading) return false;
    // With A and B waiting, cancelling A leaves a group of B. A group of A alone becomes empty and
    // is dropped, calling back with an empty list.
    std::erase(group->Bundles, bundle);
    if (!group->Bundles.empty()) return false;
    dropped.push_back(group);
    return true;
  });
  CallBackDropped(dropped);
}

void ProcessQueue() {
  if (queue.empty() || std::ranges::any_of(queue, &BundleDownload::IsDownloading)) return;
  const Group first = queue.front();
  first->StartDownload(OnBundleDownloadComplete);
}

void OnBundleDownloadComplete(BundleDownload& group) {
  // `StartDownload` holds its own pointer to the group, so `group` outlives its erasure here.
  std::erase_if(queue, [&](const Group& queued) { return queued.get() == &group; });
  ProcessQueue();
}

RemoteBundles DownloadingRemoteBundles() {
  RemoteBundles bundles;
  for (const Group& group : queue) {
    if (group->IsDownloading) std::ranges::copy(group->Bundles, std::back_inserter(bundles));
  }
  return bundles;
}

bool IsDownloading() {
  return std::ranges::any_of(queue, &BundleDownload::IsDownloading);
}

float Progress() {
  const std::int64_t total = Sum(&DownloadTask::TotalBytesCount);
  // Two bundles at 1 of 4 and 3 of 4 bytes give 4 / 8 = 0.5. The test of `total` avoids a division
  // by zero before sizes are known.
  return total > 0 ? static_cast<float>(Sum(&DownloadTask::BytesTransferred)) / total : 0;
}

std::string ProgressInfo() {
  return PrettyBytes::ToPrettySize(Sum(&DownloadTask::BytesTransferred), 1) + " / " +
         PrettyBytes::ToPrettySize(Sum(&DownloadTask::TotalBytesCount), 1);
}

}  // namespace Jorvane::RemoteBundleManager
