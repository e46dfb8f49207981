#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Jorvane {

// The file's bytes. Throws `std::system_error` when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// The one way a file is saved: written beside its place, synced, then renamed over it, so that a
// kill at any moment leaves the old content or the new. Creates missing folders. Throws
// `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Renames a file that does not read back, so that the next save cannot destroy what is left of it.
// Returns its new path, or none when it could not be moved.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

// Whether `name`, which may come from outside, names one entry of a folder and cannot lead out.
bool IsPlainFileName(std::string_view name);

}  // namespace Jorvane
