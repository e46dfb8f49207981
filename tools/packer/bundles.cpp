/*
 * Reads each source once and writes one archive for each output file. Sounds and descriptions are
 * the same in every archive and gather in a shared part, while pictures are drawn anew for the
 * scale each file asks for. A second pass adds the pages to a copy of that shared part, checks the
 * archive and writes it.
 */
#include "packer/bundles.h"

#include <stdexcept>

#include <fmt/format.h>

#include "packer/atlas.h"
#include "packer/drawing.h"
#include "packer/score.h"
#include "platform/formats/bundle_archive.h"
#include "platform/formats/files.h"

namespace Jorvane::packer {
namespace {

// The lowest is above 1 because a card that is turned, or lies between pixels, would blur.
double PixelsPerPoint(const std::filesystem::path& file) {
  if (file.string().ends_with("_sd")) return 1.5;
  return file.string().ends_with("_hd") ? 3.5 : 2.75;
}

}  // namespace

void WriteBundles(SourceTree& tree, const std::vector<Source>& sources,
                  const std::vector<std::filesystem::path>& files) {
  BundleContents common;
  std::vector<std::unique_ptr<Drawing>> drawings;
  std::map<std::filesystem::path, std::vector<const DrawnSprite*>> spritesOfFile;

  for (const Source& source : sources) {
    try {
      const auto kind = source.file.extension();
      if (kind == ".svg") {
        Drawing& drawing = *drawings.emplace_back(std::make_unique<Drawing>(tree, source));
        for (const auto& file : files) {
          // The pointer leads into the map inside the Drawing. It stays good because map nodes do
          // not move and `drawings` keeps each Drawing on the heap until the function ends.
          spritesOfFile[file].push_back(&drawing.Draw(PixelsPerPoint(file)));
        }
      } else if (kind == ".score") {
        common.clips[source.alias] = Synthesise(tree.Expand(source));
      } else if (kind == ".json") {
        common.descriptions[source.alias] = tree.Expand(source);
      } else {
        throw std::runtime_error("unknown kind of file");
      }
    } catch (const std::exception& error) {
      // Rethrown with the file and alias, as the inner messages do not say which source failed.
      throw std::runtime_error(
          fmt::format("{} ({}): {}", source.file.string(), source.alias, error.what()));
    }
  }

  for (const auto& file : files) {
    // A fresh copy, so that one file's pages and sprites do not end up in the next.
    BundleContents contents = common;
    PackAtlas(spritesOfFile[file], contents);
    const std::string archive = WriteBundleArchive(contents);
    ReadBundleArchive(archive);  // What the app would refuse fails the build instead.
    WriteFileAtomically(file, archive);
  }
}

}  // namespace Jorvane::packer
