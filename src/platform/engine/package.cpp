/*
 * Finds the files shipped with the app under the host's package folder.
 */
#include "platform/engine/package.h"

#include "platform/engine/host.h"
#include "platform/formats/files.h"

namespace Jorvane::Package {
namespace {

std::optional<std::string> LoadResource(std::string_view path,
                                        std::initializer_list<const char*> extensions) {
  // The first extension that matches wins, so "a.json" hides "a.txt". The error code makes a
  // failed lookup count as absent instead of throwing.
  for (const char* extension : extensions) {
    const auto file = CurrentHost().packageFolder / "resources" / (std::string(path) + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return ReadFile(file);
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path StreamingFolder() {
  return CurrentHost().packageFolder / "streaming";
}

std::optional<std::string> LoadTextResource(std::string_view path) {
  return LoadResource(path, {".json", ".txt"});
}

std::optional<std::string> LoadImageResource(std::string_view path) {
  // The empty extension lets a path name its file in full, as "a.png" does.
  return LoadResource(path, {"", ".png", ".jpg"});
}

}  // namespace Jorvane::Package
