#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/host.h"
#include "platform/formats/bundle_archive.h"
#include "platform/formats/files.h"
#include "platform/formats/wav.h"

namespace Jorvane {

// Where the download of a file such as "cards.bold_md" lies.
inline std::filesystem::path DownloadPath(const std::string& file) {
  return CurrentHost().dataFolder / "assetbundles/android" / file;
}

// Puts one of the built downloadable files on the device.
inline void Download(const std::string& file) {
  const auto storage = CurrentHost().packageFolder / "backend/storage/assetbundles/android";
  WriteFileAtomically(DownloadPath(file), ReadFile(storage / file));
}

// Puts a bundle of the test's own on the device.
inline void Download(const std::string& file, const BundleContents& contents) {
  WriteFileAtomically(DownloadPath(file), WriteBundleArchive(contents));
}

inline std::string SilentWav(double seconds) {
  constexpr int kRate = 10000;
  return EncodeWav(std::vector<std::int16_t>(std::lround(seconds * kRate)), kRate);
}

}  // namespace Jorvane
