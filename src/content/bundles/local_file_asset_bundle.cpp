/*
 * Works out where a bundle's file lies, checks its name and reads it. `Locate` prefers the app
 * package and otherwise points to the download folder, and the path is built from platform, name
 * and variant. Loading treats the two places differently when a file is damaged, as only a
 * download can be fetched again.
 */
#include "content/bundles/local_file_asset_bundle.h"

#include <stdexcept>

#include "core/log/debug.h"
#include "platform/engine/waits.h"
#include "platform/formats/bundle_archive.h"
#include "platform/formats/files.h"
#include "platform/formats/strings.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

using enum InternalFileLocation;

std::string_view PlatformFolder() {
  const bool onIPhone = sdk::Get<sdk::Device>().Facts().platform == sdk::DevicePlatform::IPhone;
  return onIPhone ? "iphoneplayer" : "android";
}

// A free function that takes the file by value, so the coroutine owns a copy and the object that
// started it may be gone by the next frame.
Task<AssetBundlePtr> LoadOnNextFrame(LocalFileAssetBundle file) {
  co_await NextFrame();
  co_return file.LoadAssetBundle();
}

}  // namespace

LocalFileAssetBundle::LocalFileAssetBundle(InternalFileLocation location, std::string_view fileName,
                                           std::string_view variant)
    : LocalFile(location), fileName(ToLower(fileName)), variant(variant) {
  const std::string name = fmt::format("{}.{}", fileName, variant);
  // Checks name and variant joined, since either could carry a path separator.
  if (!IsPlainFileName(name)) throw std::invalid_argument("AssetBundle name refused " + name);
}

LocalFileAssetBundle LocalFileAssetBundle::Locate(std::string_view assetBundleName,
                                                  std::string_view variant) {
  LocalFileAssetBundle file(StreamingAssets, assetBundleName, variant);
  // Whether the download is there isn't checked here; the caller asks `Exists`.
  if (!file.Exists()) file.internalFileLocation = PersistentDataPath;
  return file;
}

std::string LocalFileAssetBundle::GetRelativeFileName() const {
  return ToLower(fmt::format("assetbundles/{}/{}.{}", PlatformFolder(), fileName, variant));
}

AssetBundlePtr LocalFileAssetBundle::LoadAssetBundle() const {
  if (internalFileLocation != StreamingAssets && internalFileLocation != PersistentDataPath) {
    Debug::LogException(std::logic_error("An AssetBundle can't exist on RemoteConfig"),
                        ExceptionSource::JV);
    return nullptr;
  }
  try {
    return AssetBundle::FromFile(GetAbsolutePath());
  } catch (const BundleError& error) {
    // Happens before the throw, so that whoever catches the error already finds the download out
    // of the way when choosing a theme again.
    if (internalFileLocation == PersistentDataPath) SetFileAside(GetAbsolutePath());
    throw BundleError(fmt::format("{} is damaged. {}", relativeFileName(), error.what()));
  }
}

Task<AssetBundlePtr> LocalFileAssetBundle::LoadAssetBundleAsync() const {
  return LoadOnNextFrame(*this);
}

}  // namespace Jorvane
