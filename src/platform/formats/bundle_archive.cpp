/*
 * Packs a bundle's contents into a ZIP archive in memory and unpacks them again. The writer
 * gathers the manifest while it adds the other entries, and adds it last; the reader begins with
 * the manifest, which names each entry to fetch. Pages are read before sprites, because a sprite
 * is checked against the size of its page. `ZipWriter` and `ZipReader` own the libzip handles,
 * while `Require` and the catch clauses of `ReadBundleArchive` turn bad input into `BundleError`.
 */
#include "platform/formats/bundle_archive.h"

#include <cstdint>
#include <memory>
#include <tuple>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include "platform/formats/json.h"

namespace Jorvane {
namespace {

constexpr int kFormatVersion = 1;
constexpr char kManifestEntry[] = "manifest.json";
// Bounds every number that passes through `SmallNumber`, page counts and borders included, so the
// sum of two is at most 8192 and cannot overflow.
constexpr int kLargestPageSide = 4096;
// 134,217,728 bytes, for all the entries read from one archive together.
constexpr zip_uint64_t kLargestUnpackedSize = 128 << 20;
// 1 January 1980, the first date that an archive can hold.
constexpr zip_uint16_t kEntryDate = (1 << 5) | 1;

std::string PageEntry(std::size_t index) {
  return fmt::format("pages/{}.png", index);
}

std::string ClipEntry(std::string_view name) {
  return fmt::format("clips/{}.wav", name);
}

std::string DescriptionEntry(std::string_view name) {
  return fmt::format("descriptions/{}.json", name);
}

void Require(bool condition, std::string_view otherwise) {
  if (!condition) throw BundleError(fmt::format("Bad bundle archive: {}", otherwise));
}

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The source points into `bytes` without copying or freeing them, so they must outlive it.
Source MemorySource(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Require(source != nullptr, "out of memory");
  return source;
}

// The extra reference is taken only after a successful open, since a failed one leaves the
// caller's reference alone.
Archive OpenArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(archive != nullptr, "not an archive");
  zip_source_keep(source.get());  // The archive gives up a reference of its own when it closes.
  return archive;
}

// Writes into a memory source that starts out empty. Adding an entry only registers it; libzip
// reads the bytes when `Finish` closes the archive, so until then they must stay where they are.
class ZipWriter {
 public:
  // `bytes` must live until `Finish`.
  void Add(const std::string& name, std::string_view bytes, zip_int32_t method) {
    Source entry = MemorySource(bytes);
    const zip_int64_t index =
        zip_file_add(archive_.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0, "cannot add " + name);
    // Once added, the entry's source belongs to the archive, and freeing it here as well would be
    // a double free. If the check above throws, it is still ours and is freed.
    std::ignore = entry.release();
    zip_set_file_compression(archive_.get(), index, method, 0);
    // Without a fixed date the entry would carry the time of writing, and the same contents would
    // give different bytes.
    zip_file_set_dostime(archive_.get(), index, 0, kEntryDate, 0);
  }

  // Can be called only once, since it gives up the archive.
  std::string Finish() {
    Require(zip_close(archive_.get()) == 0, "cannot be written");
    // A successful close has already freed the handle. After a failed one the handle is still
    // valid, and the deleter discards it.
    std::ignore = archive_.release();
    zip_stat_t stat;
    // `file_` has kept its own reference, so it outlives the archive and now holds the finished
    // file.
    Require(zip_source_stat(file_.get(), &stat) == 0 && zip_source_open(file_.get()) == 0,
            "cannot be read back");
    std::string bytes(stat.size, '\0');
    zip_source_read(file_.get(), bytes.data(), bytes.size());
    zip_source_close(file_.get());
    return bytes;
  }

 private:
  Source file_ = MemorySource({});
  // Must be declared after `file_`: it is opened from it, and is destroyed before it.
  Archive archive_ = OpenArchive(file_, ZIP_TRUNCATE);
};

class ZipReader {
 public:
  explicit ZipReader(std::string_view bytes) : file_(MemorySource(bytes)) {}

  std::string Read(const std::string& name) {
    zip_stat_t stat;
    Require(zip_stat(archive_.get(), name.c_str(), 0, &stat) == 0, name + " is missing");
    // Compared before anything is allocated, and before the subtraction, which could otherwise
    // wrap around. The allowance is shared: after 100 MiB of entries, one of 30 MiB is refused, as
    // only 28 MiB are left.
    Require(stat.size <= allowance_, name + " is too large");
    allowance_ -= stat.size;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
    Require(entry != nullptr, name + " cannot be opened");
    std::string bytes(stat.size, '\0');
    // Room for one byte more than promised, which also exposes an entry that unpacks to more than
    // its stated size.
    char beyond = 0;
    // Only a read past the end makes the library compare the checksum.
    const bool isWhole =
        zip_fread(entry.get(), bytes.data(), bytes.size()) == static_cast<zip_int64_t>(stat.size) &&
        zip_fread(entry.get(), &beyond, 1) == 0;
    Require(isWhole, name + " is damaged");
    return bytes;
  }

 private:
  Source file_;
  // `ZIP_CHECKCONS` asks libzip for stricter consistency checks, and an archive that fails them
  // does not open. This too relies on `file_` being declared first.
  Archive archive_ = OpenArchive(file_, ZIP_RDONLY | ZIP_CHECKCONS);
  zip_uint64_t allowance_ = kLargestUnpackedSize;
};

// `ReadSprite` takes `rect` and `border` apart by index, so the order of their numbers is part of
// the format.
Json ToJson(const BundleSprite& sprite) {
  const auto& [left, top, right, bottom] = sprite.border;
  return {{"name", sprite.name},
          {"page", sprite.page},
          {"rect", {sprite.x, sprite.y, sprite.width, sprite.height}},
          {"pixelsPerPoint", sprite.pixelsPerPoint},
          {"border", {left, top, right, bottom}},
          {"opaque", sprite.opaque}};
}

// Accepts whole numbers from 0 to 4096. The JSON library keeps negative numbers and fractions as
// other types, so -1 and 2.5 are refused before the comparison.
int SmallNumber(const Json& value) {
  Require(value.is_number_unsigned() && value <= kLargestPageSide, "a measure is out of range");
  return value.get<int>();
}

// `opaque` may be absent and then counts as false. The other keys are required: `at` throws for a
// missing one, and `ReadBundleArchive` translates that.
BundleSprite ReadSprite(const Json& json, const std::vector<BundlePage>& pages) {
  const Json& rect = json.at("rect");
  const Json& border = json.at("border");
  const double pixelsPerPoint = json.at("pixelsPerPoint");
  Require(pixelsPerPoint >= 0.01 && pixelsPerPoint <= 100, "a sprite's scale is out of range");
  BundleSprite sprite{.name = json.at("name"),
                      .page = SmallNumber(json.at("page")),
                      .x = SmallNumber(rect.at(0)),
                      .y = SmallNumber(rect.at(1)),
                      .width = SmallNumber(rect.at(2)),
                      .height = SmallNumber(rect.at(3)),
                      .pixelsPerPoint = static_cast<float>(pixelsPerPoint),
                      .border = {SmallNumber(border.at(0)), SmallNumber(border.at(1)),
                                 SmallNumber(border.at(2)), SmallNumber(border.at(3))},
                      .opaque = json.value("opaque", false)};

  // Must come before the page is looked up by this index. `SmallNumber` has already ruled out a
  // negative one.
  Require(sprite.page < std::ssize(pages), sprite.name + " is on no page");
  const BundlePage& page = pages[sprite.page];
  // On a page 4096 wide, a sprite at x = 4000 may be 96 wide, while 100 would reach 4100 and is
  // refused.
  Require(sprite.width > 0 && sprite.height > 0 && sprite.x + sprite.width <= page.width &&
              sprite.y + sprite.height <= page.height,
          sprite.name + " lies outside its page");
  // Borders may use up the whole sprite: 5 and 5 fit a width of 10, but 5 and 6 do not.
  Require(sprite.border.left + sprite.border.right <= sprite.width &&
              sprite.border.top + sprite.border.bottom <= sprite.height,
          sprite.name + " is smaller than its border");
  return sprite;
}

// Takes the size from the picture's own header, since that is what a decoder will allocate.
BundlePage ReadPage(std::string png) {
  // The length is spelled out because the text contains null bytes, at which it would otherwise
  // end. Width and height follow it directly, four bytes each.
  constexpr std::string_view kHeader("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  Require(png.size() >= kHeader.size() + 8 && png.starts_with(kHeader), "a page is no PNG");
  const auto side = [&](std::size_t offset) {
    std::uint32_t value = 0;
    // The most significant byte comes first: 0, 0, 2, 0 gives 2 * 256 = 512. As `unsigned char`,
    // bytes above 127 do not turn negative.
    for (const unsigned char byte : png.substr(kHeader.size() + offset, 4)) {
      value = value << 8 | byte;
    }
    return SmallNumber(value);
  };
  // Braces are evaluated from left to right, so both sides are read before `png` is moved away.
  return {side(0), side(4), std::move(png)};
}

BundleContents ReadContents(ZipReader& zip) {
  const Json manifest = ParseJson(zip.Read(kManifestEntry));
  Require(manifest.at("version") == kFormatVersion, "unknown version");

  BundleContents contents;
  for (int i = 0, count = SmallNumber(manifest.at("pages")); i < count; ++i) {
    contents.pages.push_back(ReadPage(zip.Read(PageEntry(i))));
  }
  for (const Json& sprite : manifest.at("sprites")) {
    contents.sprites.push_back(ReadSprite(sprite, contents.pages));
  }
  // An element that is not a string throws a `Json` exception in the conversion to `name`.
  for (const std::string name : manifest.at("clips")) {
    contents.clips[name] = zip.Read(ClipEntry(name));
  }
  for (const std::string name : manifest.at("descriptions")) {
    contents.descriptions[name] = zip.Read(DescriptionEntry(name));
    // Tests only that the text parses; it is kept as text, just as it was read.
    Require(Json::accept(contents.descriptions[name]), name + " is no JSON");
  }
  return contents;
}

}  // namespace

std::string WriteBundleArchive(const BundleContents& contents) {
  ZipWriter zip;
  // The sizes of pages are left out, since `ReadPage` takes them from the pictures.
  Json manifest = {{"version", kFormatVersion},
                   {"pages", contents.pages.size()},
                   {"sprites", Json::array()},
                   {"clips", Json::array()},
                   {"descriptions", Json::array()}};
  for (const BundleSprite& sprite : contents.sprites) manifest["sprites"].push_back(ToJson(sprite));
  // Pictures and sound hardly shrink, and open faster when they are only stored.
  for (std::size_t i = 0; i < contents.pages.size(); ++i) {
    zip.Add(PageEntry(i), contents.pages[i].png, ZIP_CM_STORE);
  }
  // A map is walked in order of its names, so equal contents are always written in the same order.
  for (const auto& [name, wav] : contents.clips) {
    manifest["clips"].push_back(name);
    zip.Add(ClipEntry(name), wav, ZIP_CM_STORE);
  }
  for (const auto& [name, text] : contents.descriptions) {
    manifest["descriptions"].push_back(name);
    zip.Add(DescriptionEntry(name), text, ZIP_CM_DEFLATE);
  }
  // Needs a variable of its own: a temporary would be gone before `Finish` reads its bytes.
  const std::string manifestText = manifest.dump();
  zip.Add(kManifestEntry, manifestText, ZIP_CM_DEFLATE);
  return zip.Finish();
}

// The result holds copies, so `bytes` need only last for the call.
BundleContents ReadBundleArchive(std::string_view bytes) {
  try {
    ZipReader zip(bytes);
    return ReadContents(zip);
  } catch (const Json::exception& error) {
    throw BundleError(fmt::format("Bad bundle archive: {}", error.what()));
  } catch (const JsonError& error) {
    throw BundleError(fmt::format("Bad bundle archive: {}", error.what()));
  }
}

}  // namespace Jorvane
