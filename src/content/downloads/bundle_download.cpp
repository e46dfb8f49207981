/*
 * Runs one group of bundles from its start to its callbacks. `StartDownload` marks the group,
 * waits in `DownloadAll`, reports the list and then tells the queue that the group is over. Errors
 * of a bundle or of the completion callback are logged and not passed on, so that they do not hold
 * up the rest.
 */
#include "content/downloads/bundle_download.h"

#include "core/log/debug.h"

namespace Jorvane {
namespace {

// A failure is the group's to report, and the other bundles go on.
Task<> DownloadReportingFailure(std::shared_ptr<RemoteBundle> bundle) {
  try {
    co_await bundle->Download();
  } catch (const std::exception& error) {
    Debug::LogError("An exception occured during " + bundle->Fullname() + " download");
    Debug::LogException(error, ExceptionSource::JV);
  }
}

}  // namespace

BundleDownload::BundleDownload(RemoteBundles bundles, bool simultaneous,
                               DownloadsCompleted onDownloadCompleted)
    : Bundles(std::move(bundles)),
      simultaneous(simultaneous),
      OnDownloadCompleted(std::move(onDownloadCompleted)) {}

BundleDownload::BundleDownload(std::shared_ptr<RemoteBundle> bundle,
                               DownloadsCompleted onDownloadCompleted)
    : BundleDownload(RemoteBundles{std::move(bundle)}, true, std::move(onDownloadCompleted)) {}

Task<> BundleDownload::StartDownload(std::function<void(BundleDownload& group)> onFinished) {
  // The queue lets go of the group in `onFinished`.
  const std::shared_ptr<BundleDownload> self = shared_from_this();
  // Set before the first wait, so that the queue does not start the group a second time.
  IsDownloading = true;
  try {
    co_await DownloadAll();
    if (OnDownloadCompleted) OnDownloadCompleted(Bundles);
  } catch (const std::exception& error) {
    // Also catches what `OnDownloadCompleted` throws, so that `onFinished` below still runs and
    // the queue can go on.
    Debug::LogException(error, ExceptionSource::JV);
  }
  if (onFinished) onFinished(*this);
}

Task<> BundleDownload::DownloadAll() {
  if (simultaneous) {
    std::vector<AnyTask> downloads;
    for (const auto& bundle : Bundles) downloads.push_back(DownloadReportingFailure(bundle));
    task = WhenAll(std::move(downloads));
    co_await task;
  } else {
    // Each bundle starts only when the one before has ended, with or without success.
    for (const auto& bundle : Bundles) co_await DownloadReportingFailure(bundle);
  }
}

}  // namespace Jorvane
