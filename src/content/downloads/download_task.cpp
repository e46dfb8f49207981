/*
 * Fetches one file into memory, publishing its byte counts on the way, and then passes the bytes
 * to the completion step.
 */
#include "content/downloads/download_task.h"

#include "platform/sdk/firebase_storage.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

Task<> Transfer(DownloadTask& download) {
  std::string data = co_await sdk::Get<sdk::FirebaseStorage>().GetBytesAsync(
      download.reference, [&download](sdk::TransferProgress progress) {
        download.TotalBytesCount = progress.totalByteCount;
        download.BytesTransferred = progress.bytesTransferred;
      });
  download.OnComplete(std::move(data));
}

}  // namespace

Task<> DownloadTask::Start(CompletionStep onComplete) {
  OnComplete = std::move(onComplete);
  // Cleared so that a second start does not show the counts of the first.
  TotalBytesCount = 0;
  BytesTransferred = 0;
  // Kept as well as returned, so that others can wait for the same transfer.
  task = Transfer(*this);
  return task;
}

}  // namespace Jorvane
