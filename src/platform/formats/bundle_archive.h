#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The file of a theme bundle: a ZIP archive of "manifest.json", which lists everything else, and
// the entries "pages/<index>.png", "clips/<name>.wav" and "descriptions/<name>.json".

namespace Jorvane {

// A rectangle of an atlas page, in pixels from the page's top left.
struct BundleSprite {
  // The margins that keep their size when the sprite is stretched, in pixels.
  struct Border {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Border&) const = default;
  };

  std::string name;
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;
  float pixelsPerPoint = 1;
  Border border;
  bool opaque = false;

  bool operator==(const BundleSprite&) const = default;
};

struct BundlePage {
  int width = 0, height = 0;
  std::string png;  // Straight alpha.

  bool operator==(const BundlePage&) const = default;
};

struct BundleContents {
  std::vector<BundlePage> pages;
  std::vector<BundleSprite> sprites;
  std::map<std::string, std::string> clips;         // WAV files by name.
  std::map<std::string, std::string> descriptions;  // JSON texts by name.

  bool operator==(const BundleContents&) const = default;
};

class BundleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The same contents always give the same bytes.
std::string WriteBundleArchive(const BundleContents& contents);

// Bundles are downloaded, so nothing in `bytes` is trusted: checksums, sizes and rectangles are all
// verified. Throws `BundleError`.
BundleContents ReadBundleArchive(std::string_view bytes);

}  // namespace Jorvane
