// Any bytes are either refused with a BundleError, or open as a bundle whose contents are written
// and read back the same.
//
// Random bytes seldom make an archive whose checksums hold, so an input that begins with "@@" is
// packed into one first: it is a list of entries, each "@@" NAME "\n" CONTENT.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/formats/bundle_archive.h"

namespace Jorvane {
namespace {

constexpr std::string_view kEntrySign = "@@";

void Require(bool holds) {
  if (!holds) std::abort();
}

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xEDB88320 ^ (value >> 1) : value >> 1;
      entries[i] = value;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Little-endian, as the archive's headers are.
void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

// An archive of stored entries.
std::string Pack(std::string_view entries) {
  std::string files;
  std::string directory;
  int count = 0;
  for (std::size_t at = 0; at < entries.size();) {
    const std::size_t end =
        std::min(entries.find(kEntrySign, at + kEntrySign.size()), entries.size());
    const std::string_view entry =
        entries.substr(at + kEntrySign.size(), end - at - kEntrySign.size());
    at = end;
    const std::size_t newline = entry.find('\n');
    const std::string_view name = entry.substr(0, newline);
    const std::string_view content =
        newline == std::string_view::npos ? "" : entry.substr(newline + 1);
    const std::uint32_t crc = Crc32(content);
    const auto header = [&](std::string& out) {
      Put(out, 20, 2);          // the version needed to extract
      Put(out, 0, 2);           // flags
      Put(out, 0, 2);           // stored
      Put(out, 0, 2);           // midnight
      Put(out, 1 << 5 | 1, 2);  // 1 January 1980
      Put(out, crc, 4);
      Put(out, content.size(), 4);
      Put(out, content.size(), 4);
      Put(out, name.size(), 2);
      Put(out, 0, 2);  // no extra field
    };
    Put(directory, 0x02014B50, 4);
    Put(directory, 20, 2);  // made by
    header(directory);
    Put(directory, 0, 6);  // no comment, disk 0, no internal attributes
    Put(directory, 0, 4);  // nor external ones
    Put(directory, files.size(), 4);
    directory += name;

    Put(files, 0x04034B50, 4);
    header(files);
    files += name;
    files += content;
    ++count;
  }
  std::string archive = files + directory;
  Put(archive, 0x06054B50, 4);
  Put(archive, 0, 4);  // disk 0, directory on disk 0
  Put(archive, count, 2);
  Put(archive, count, 2);
  Put(archive, directory.size(), 4);
  Put(archive, files.size(), 4);
  Put(archive, 0, 2);  // no comment
  return archive;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string bytes = input.starts_with(kEntrySign) ? Pack(input) : std::string(input);
  BundleContents contents;
  try {
    contents = ReadBundleArchive(bytes);
  } catch (const BundleError&) {
    return 0;
  }
  Require(ReadBundleArchive(WriteBundleArchive(contents)) == contents);

  // As the app opens it: its sounds and the objects that it describes are read too.
  try {
    AssetBundle::FromBytes(bytes);
  } catch (const BundleError&) {
  }
  return 0;
}

}  // namespace Jorvane
