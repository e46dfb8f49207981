#pragma once

#include <memory>

#include "platform/local/backend.h"

namespace Jorvane::local {

// Provides Firebase's dependency check, Instance ID, Auth and Messaging. Messaging delivers each
// `sdk::FirebaseMessage` of the list in "messages.json" once per install.
void ProvideFirebase(const std::shared_ptr<Backend>& backend);

}  // namespace Jorvane::local
