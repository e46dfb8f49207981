#pragma once

#include <memory>
#include <string>

#include <librsvg/rsvg.h>

#include "packer/bitmap.h"
#include "packer/sources.h"
#include "platform/formats/bundle_archive.h"

namespace Jorvane::packer {

struct DrawnSprite {
  BundleSprite sprite;  // Not yet placed on a page.
  Bitmap bitmap;
  // Sprites of one group share pages that hold no other, so that a screen which draws only them
  // has only their pages decoded and in memory. Empty for the bundle's common pages.
  std::string pageGroup;
};

// A parsed SVG source, measured in points.
class Drawing {
 public:
  Drawing(SourceTree& tree, const Source& source);

  // Draws at `pixelsPerPoint`, or coarser when the picture has a "data-max-scale".
  const DrawnSprite& Draw(double pixelsPerPoint);

 private:
  Bitmap Render(int width, int height) const;

  std::string alias_;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
  double width_ = 0, height_ = 0;
  double maxScale_ = 0;
  std::vector<double> border_;
  std::string pageGroup_;
  std::map<double, DrawnSprite> drawnByScale_;
};

}  // namespace Jorvane::packer
