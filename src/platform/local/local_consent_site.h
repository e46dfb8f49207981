#pragma once

#include <memory>

#include "platform/local/local_web.h"

namespace Jorvane::local {

// The consent service. It keeps subjects and their decisions, serves the legal notices of
// "legal_notices.json", and refuses a request that has no API key.
LocalWeb::Site ConsentSite(const std::shared_ptr<Backend>& backend);

}  // namespace Jorvane::local
