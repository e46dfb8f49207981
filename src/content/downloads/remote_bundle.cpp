/*
 * Brings one bundle file from storage to disk and tracks its status. `Download` joins a running
 * transfer, ends at once when the file exists, or starts a new transfer. In the last case
 * `OnDownloadComplete` checks the bytes, writes the file and settles the status. Transfer errors
 * go to whoever awaits, while a bad archive or a failed write is only logged.
 */
#include "content/downloads/remote_bundle.h"

#include "content/bundles/asset_bundle_manager.h"
#include "core/log/debug.h"
#include "platform/formats/bundle_archive.h"
#include "platform/formats/files.h"
#include "platform/formats/strings.h"

namespace Jorvane {

std::string RemoteBundleDefinition::AssetBundleName() const {
  return ToLower(assetBundleName);
}

std::string RemoteBundleDefinition::Theme() const {
  return ToLower(theme);
}

std::string RemoteBundleDefinition::Fullname() const {
  return ToLower(fmt::format("{}.{}", assetBundleName, theme));
}

// Each of these members is built from the ones before it, so their order in the class matters:
// definition, local file, reference, download task.
RemoteBundle::RemoteBundle(std::string_view bundleName, std::string_view theme)
    : bundleDefinition{std::string(bundleName), std::string(theme)},
      localFileAB(LocalFileAssetBundle::Locate(
          bundleDefinition.AssetBundleName(),
          AssetBundleManager::GetVariant(bundleName, bundleDefinition.Theme()))),
      reference(ReplaceAll(localFileAB.relativeFileName(), "\\", "/")),
      downloadTask(reference) {}

std::string RemoteBundle::FileName() const {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole reference is the
  // name.
  return reference.substr(reference.rfind('/') + 1);
}

Task<> RemoteBundle::Download(std::function<void()> onDownloadComplete) {
  // Whoever dropped this bundle meanwhile, the transfer still has somewhere to write its counts.
  const std::shared_ptr<RemoteBundle> self = shared_from_this();
  this->onDownloadComplete = std::move(onDownloadComplete);

  if (IsDownloading()) {
    Log("Download continued: " + FileName());
    co_await downloadTask.task;
  } else if (IsDownloaded()) {
    Status = DownloadStatus::Downloaded;
    if (this->onDownloadComplete) this->onDownloadComplete();
  } else {
    Log("Download started: " + FileName());
    // Set before the wait, so that a call made meanwhile joins this transfer.
    Status = DownloadStatus::Downloading;
    try {
      co_await downloadTask.Start([this](const std::string& data) { OnDownloadComplete(data); });
    } catch (...) {
      // So that a later request fetches it again.
      Status = DownloadStatus::Idle;
      throw;
    }
  }
}

void RemoteBundle::OnDownloadComplete(const std::string& data) {
  try {
    try {
      // The result is dropped: reading serves to reject bytes that are no bundle before anything
      // reaches the disk.
      ReadBundleArchive(data);
    } catch (const BundleError& error) {
      throw BundleError(
          fmt::format("The download of {} is no bundle: {}", FileName(), error.what()));
    }
    WriteFileAtomically(localFileAB.GetAbsolutePath(), data);
    Log("Download completed: " + FileName());
    Status = DownloadStatus::Downloaded;
  } catch (const std::exception& error) {
    Debug::LogCustomException(error, ExceptionSource::JV, LogCategory::GAME, this);
    Status = DownloadStatus::Idle;
  }
  // Also called after a failure above, so the callback has to check `IsDownloaded`.
  if (onDownloadComplete) onDownloadComplete();
}

void RemoteBundle::Log(std::string_view message) const {
  Debug::LogCustom(message, LogCategory::GAME, this);
}

}  // namespace Jorvane
