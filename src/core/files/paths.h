#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/enum.h"

namespace Jorvane {

JV_ENUM(InternalFileLocation, (StreamingAssets, 0), (PersistentDataPath, 1), (RemoteConfigValue, 2),
        (Resources, 3));

namespace Common {

inline constexpr std::string_view UriFileScheme = "file://";

// The folders that could hold the player's data, the best first. Android offers folders of its own
// on the internal and the external storage; the engine's is always among them.
std::vector<std::filesystem::path> persistentDataPaths();
std::filesystem::path persistentDataPath();

// The folder at that path from the root, created if its parent exists; none unless it is writable.
std::optional<std::filesystem::path> GetPersistentDataPath(
    const std::vector<std::string>& components);
bool IsDirectoryWritable(const std::filesystem::path& path);

// For a resource, the name without its extension; for a remote-config value, the key.
std::filesystem::path ConvertRelativePathToAbsolute(InternalFileLocation internalFileLocation,
                                                    const std::string& relativeFileName);
std::string PathToPersistentDataPathUriString(const std::string& filename);

}  // namespace Common
}  // namespace Jorvane
