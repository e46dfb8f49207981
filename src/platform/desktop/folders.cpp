/*
 * Finds the folder of the shipped package and the folder for the player's data.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Jorvane::desktop {
namespace {

std::filesystem::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path PackageFolder() {
  // Starts from the executable's real path, so the working directory does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package";
}

std::filesystem::path DefaultDataFolder(std::string_view program) {
  // A relative path is ignored, as the XDG rules ask, and `HOME` is tried next.
  if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / program;
  if (const auto home = PathIn("HOME"); home.is_absolute()) return home / ".local/share" / program;
  throw std::runtime_error("There is no home folder to save in. Name a folder with --data.");
}

}  // namespace Jorvane::desktop
