#pragma once

#include "platform/formats/json.h"

namespace Jorvane {

// What Firestore is told of the player: segments, statistics, ad and network ratios, and the
// rating. A group of fields that cannot be read is logged and left out.
Json BuildUserDocument();

}  // namespace Jorvane
