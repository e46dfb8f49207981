#include "platform/formats/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Jorvane {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(fs::path path, int flags)
      : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) Fail("open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 65536> buffer{};
    while (const auto count = ::read(descriptor_, buffer.data(), buffer.size())) {
      if (count < 0 && errno != EINTR) Fail("read");
      if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
  }

  void WriteAndSync(std::string_view bytes) const {
    while (!bytes.empty()) {
      const auto count = ::write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write");
      if (count > 0) bytes.remove_prefix(count);
    }
    if (::fsync(descriptor_) != 0) Fail("sync");
  }

 private:
  [[noreturn]] void Fail(std::string_view action) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot {} {}", action, path_.string()));
  }

  fs::path path_;
  int descriptor_;
};

}  // namespace

std::string ReadFile(const fs::path& path) {
  return OpenFile(path, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  const fs::path draft = path.string() + ".tmp";
  try {
    OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(bytes);
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(draft, ignored);
    throw;
  }
}

std::optional<fs::path> SetFileAside(const fs::path& path) {
  std::error_code error;
  fs::path aside = path.string() + ".damaged";
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = fmt::format("{}.damaged-{}", path.string(), copy);
  }
  fs::rename(path, aside, error);
  return error ? std::nullopt : std::optional(aside);
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::size_t kLongestName = 200;
  const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
         std::ranges::none_of(name, isForbidden);
}

}  // namespace Jorvane
