#include "platform/engine/package.h"

#include "platform/engine/host.h"
#include "platform/formats/files.h"

namespace Jorvane::Package {

std::filesystem::path StreamingFolder() {
  return CurrentHost().packageFolder / "streaming";
}

std::optional<std::string> LoadTextResource(std::string_view path) {
  for (const char* extension : {".json", ".txt"}) {
    const auto file = CurrentHost().packageFolder / "resources" / (std::string(path) + extension);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return ReadFile(file);
  }
  return std::nullopt;
}

}  // namespace Jorvane::Package
