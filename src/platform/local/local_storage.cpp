#include "platform/local/local_storage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/engine_log.h"
#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

constexpr char kService[] = "storage";
// A phone on a fair mobile connection, when "storage.json" says nothing.
constexpr double kDefaultBytesPerSecond = 2'000'000;

struct Transfer {
  double bytesPerSecond = kDefaultBytesPerSecond;
  JV_RECORD(Transfer, (bytesPerSecond));
};

std::string Served(const std::string& path) {
  return "storage/" + path;
}

}  // namespace

Task<std::string> LocalStorage::GetDownloadUrl(std::string path) {
  co_await backend_->RoundTrip(kService, "GetDownloadUrl", {{"path", path}});
  if (!backend_->Find(Served(path))) throw sdk::ServiceError("There is no object at " + path);
  co_return "local://storage/" + EscapeUrl(path, "/");
}

Task<std::string> LocalStorage::GetBytesAsync(std::string path, ProgressHandler onProgress) {
  co_await backend_->RoundTrip(kService, "GetBytes", {{"path", path}});
  std::optional<std::string> bytes = backend_->Read(Served(path));
  if (!bytes) throw sdk::ServiceError("There is no object at " + path);

  const auto total = static_cast<std::int64_t>(bytes->size());
  const double rate = BytesPerSecond();
  double arrived = 0;
  do {
    co_await NextFrame();
    if (!backend_->IsOnline()) {
      throw sdk::ServiceError(fmt::format("The download of {} lost its connection", path));
    }
    arrived = std::min<double>(total, arrived + rate * Time::UnscaledDelta());
    if (onProgress) onProgress({static_cast<std::int64_t>(arrived), total});
  } while (arrived < total);
  co_return std::move(*bytes);
}

double LocalStorage::BytesPerSecond() const {
  try {
    const Json settings = backend_->ReadJson("storage.json");
    if (!settings.is_null()) {
      const double rate = FromJson<Transfer>(settings, UnknownMembers::Reject).bytesPerSecond;
      if (rate > 0) return rate;
    }
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Error, fmt::format("storage.json: {}", error.what()));
  }
  return kDefaultBytesPerSecond;
}

LocalWeb::Site StorageSite(std::shared_ptr<Backend> backend) {
  return [backend = std::move(backend)](const sdk::WebRequest&, const Url& url) {
    const auto bytes = backend->Read(Served(UnescapeUrl(url.path)));
    return sdk::WebResponse::Answer(bytes ? 200 : 404, bytes.value_or(""));
  };
}

}  // namespace Jorvane::local
