#include "core/files/paths.h"

#include <algorithm>
#include <fstream>

#include "core/common/crypto_random.h"
#include "core/log/debug.h"
#include "core/log/engine_console.h"
#include "platform/engine/host.h"
#include "platform/engine/package.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::Common {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FindAndroidFolders(const std::string& app) {
  using Candidates = std::vector<std::vector<std::string>>;
  const Candidates internal = {{"storage", "emulated", "0", "Android", "data", app, "files"},
                               {"data", "data", app, "files"}};
  const Candidates external = {{"storage", "sdcard0"}, {"storage", "sdcard1"}, {"mnt", "sdcard"}};

  std::vector<fs::path> folders;
  for (const Candidates& candidates : {internal, external}) {
    for (const auto& components : candidates) {
      if (const auto folder = GetPersistentDataPath(components)) {
        folders.push_back(*folder);
        break;
      }
    }
  }
  return folders;
}

}  // namespace

std::vector<fs::path> persistentDataPaths() {
  std::vector<fs::path> folders;
#ifdef __ANDROID__
  constexpr bool kOnAndroid = true;
#else
  constexpr bool kOnAndroid = false;
#endif
  if (kOnAndroid) {
    static const auto found = FindAndroidFolders(sdk::Get<sdk::Device>().Facts().packageIdentifier);
    folders = found;
  }
  const fs::path& engineFolder = CurrentHost().dataFolder;
  if (std::ranges::count(folders, engineFolder) == 0) folders.push_back(engineFolder);
  return folders;
}

fs::path persistentDataPath() {
  return persistentDataPaths().front();
}

std::optional<fs::path> GetPersistentDataPath(const std::vector<std::string>& components) {
  fs::path path = "/";
  for (const std::string& component : components) path /= component;
  try {
    if (!fs::is_directory(path.parent_path())) return std::nullopt;
    if (!fs::exists(path)) {
      Debug::LogInfo("creating directory: " + path.string());
      fs::create_directory(path);
    }
    if (IsDirectoryWritable(path)) return path;
    Debug::LogWarning("persistent data path not writable: " + path.string());
  } catch (const fs::filesystem_error& error) {
    Debug::LogException(error, ExceptionSource::JV);
  }
  return std::nullopt;
}

bool IsDirectoryWritable(const fs::path& path) {
  const fs::path probe = path / fmt::format("{:08x}.probe", RNG.Next());
  std::error_code error;
  return std::ofstream(probe).is_open() && fs::remove(probe, error);
}

fs::path ConvertRelativePathToAbsolute(InternalFileLocation internalFileLocation,
                                       const std::string& relativeFileName) {
  switch (internalFileLocation) {
    case InternalFileLocation::StreamingAssets:
      return Package::StreamingFolder() / relativeFileName;
    case InternalFileLocation::PersistentDataPath:
      return persistentDataPath() / relativeFileName;
    case InternalFileLocation::Resources:
      return fs::path(relativeFileName).replace_extension();
    case InternalFileLocation::RemoteConfigValue:
      break;
  }
  return relativeFileName;
}

std::string PathToPersistentDataPathUriString(const std::string& filename) {
  if (filename.starts_with(UriFileScheme)) return filename;
  return fmt::format("{}{}/{}", UriFileScheme, persistentDataPath().string(), filename);
}

}  // namespace Jorvane::Common
