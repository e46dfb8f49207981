/*
 * Finishes pictures in memory: one function recolours clear pixels in place, the other turns a
 * bitmap into PNG bytes through gdk-pixbuf.
 */
#include "packer/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace Jorvane::packer {

// Alpha stays 0, so a pixel filled here is never a source for the next one and colour spreads by
// one pixel only. Without a visible neighbour the pixel turns black.
void BleedColor(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a != 0) continue;
      Pixel strongest;
      for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, bitmap.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, bitmap.width - 1); ++nx) {
          if (bitmap.At(nx, ny).a > strongest.a) strongest = bitmap.At(nx, ny);
        }
      }
      bitmap.At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

std::string EncodePng(const Bitmap& bitmap) {
  // The pixbuf borrows the pixels without owning them, and front() needs at least one.
  GdkPixbuf* picture = gdk_pixbuf_new_from_data(
      &bitmap.pixels.front().r, GDK_COLORSPACE_RGB, true, 8, bitmap.width, bitmap.height,
      bitmap.width * static_cast<int>(sizeof(Pixel)), nullptr, nullptr);
  gchar* bytes = nullptr;
  gsize size = 0;
  const bool encoded = gdk_pixbuf_save_to_buffer(picture, &bytes, &size, "png", nullptr,
                                                 "compression", "3", nullptr);
  g_object_unref(picture);
  if (!encoded) throw std::runtime_error("a picture cannot be encoded");
  std::string png(bytes, size);
  g_free(bytes);
  return png;
}

}  // namespace Jorvane::packer
