#include "core/net/web_request_utils.h"

#include "core/log/debug.h"

namespace Jorvane::WebRequestUtils {

sdk::WebRequest CreateRequest(RequestType type, const std::string& url,
                              const WebRequestOptions& options) {
  sdk::WebRequest request{.url = AddUrlParameters(url, options.requestParameters),
                          .method = EnumName(type)};
  if (options.jsonData) {
    request.body = *options.jsonData;
    request.headers.emplace_back("Content-Type", "application/json");
  } else {
    UrlFields form = options.formData;
    std::erase_if(form, [](const auto& field) { return field.second.empty(); });
    request.body = ToQuery(form);
  }
  if (!request.body.empty()) Debug::Log(request.body);
  return request;
}

std::string AddUrlParameters(const std::string& url, const UrlFields& requestParams) {
  return requestParams.empty() ? url : url + "?" + ToQuery(requestParams);
}

}  // namespace Jorvane::WebRequestUtils
