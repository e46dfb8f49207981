#pragma once

#include <string_view>

#include "platform/desktop/sdl.h"

namespace Jorvane::desktop {

// A PNG or JPEG file as RGBA bytes with rows unpadded; null when the bytes are neither, or the
// picture is absurdly large. For the code that hands pixels to SDL itself; the rest of the app
// takes `DecodePixels`.
Surface DecodeSurface(std::string_view file);

}  // namespace Jorvane::desktop
