#pragma once

#include <memory>

#include "platform/local/backend.h"

namespace Jorvane::local {

// Provides the services that only listen: Firebase Analytics, Crashlytics, Amplitude, Bugsnag and
// Facebook. What they would upload becomes a line of "calls.jsonl"; no key ever does.
void ProvideAnalytics(const std::shared_ptr<Backend>& backend);

}  // namespace Jorvane::local
