#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/texture.h"

namespace Jorvane::desktop {

// The pixels of a PNG or JPEG file; null when the bytes are neither, or the picture is absurdly
// large.
std::shared_ptr<Texture> DecodePixels(std::string_view file);

}  // namespace Jorvane::desktop
