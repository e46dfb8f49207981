#pragma once

#include <vector>

#include "packer/drawing.h"
#include "platform/formats/bundle_archive.h"

namespace Jorvane::packer {

// Lays the sprites out on as few pages as they need, each page group on pages of its own, and adds
// pages and sprites to `contents`.
void PackAtlas(std::vector<const DrawnSprite*> sprites, BundleContents& contents);

}  // namespace Jorvane::packer
