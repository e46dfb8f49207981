#include "platform/local/local_storage.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

constexpr char kService[] = "storage";

std::string Served(const std::string& path) {
  return "storage/" + path;
}

}  // namespace

Task<std::string> LocalStorage::GetDownloadUrl(std::string path) {
  co_await backend_->RoundTrip(kService, "GetDownloadUrl", {{"path", path}});
  if (!backend_->Find(Served(path))) throw sdk::ServiceError("There is no object at " + path);
  co_return "local://storage/" + EscapeUrl(path, "/");
}

LocalWeb::Site StorageSite(std::shared_ptr<Backend> backend) {
  return [backend = std::move(backend)](const sdk::WebRequest&, const Url& url) {
    const auto bytes = backend->Read(Served(UnescapeUrl(url.path)));
    return sdk::WebResponse::Answer(bytes ? 200 : 404, bytes.value_or(""));
  };
}

}  // namespace Jorvane::local
