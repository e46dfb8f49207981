#pragma once

#include <optional>
#include <string>

#include "platform/formats/enum.h"
#include "platform/formats/url.h"
#include "platform/sdk/web.h"

namespace Jorvane {

JV_ENUM(RequestType, (GET, 0), (POST, 1));

// What a request carries besides its address. Numbers go as their digits.
struct WebRequestOptions {
  UrlFields requestParameters;
  std::optional<std::string> jsonData;
  UrlFields formData;  // the body, unless there is `jsonData`; empty values are left out
};

namespace WebRequestUtils {

// Ready for `sdk::Web`. Logs the body, if there is one.
sdk::WebRequest CreateRequest(RequestType type, const std::string& url,
                              const WebRequestOptions& options = {});

// `url` has no query of its own. Names and values are escaped.
std::string AddUrlParameters(const std::string& url, const UrlFields& requestParams);

}  // namespace WebRequestUtils
}  // namespace Jorvane
