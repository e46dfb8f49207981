#include "platform/local/install_id.h"

#include <array>
#include <cstdint>
#include <system_error>

#include "platform/engine/engine_log.h"
#include "platform/engine/random.h"
#include "platform/formats/cipher.h"

namespace Jorvane::local {
namespace {

struct Install {
  std::string seed;
  JV_RECORD(Install, (seed));
};

}  // namespace

std::string InstallId(const Backend& backend, std::string_view purpose) {
  auto install = backend.LoadState<Install>("install");
  if (install.seed.empty()) {
    std::array<std::uint8_t, 16> bytes{};
    Random::SecureBytes(bytes);
    install.seed = fmt::format("{:02x}", fmt::join(bytes, ""));
    try {
      backend.SaveState("install", install);
    } catch (const std::system_error& error) {
      // The services start with these ids, and a full disk must not keep the app from starting.
      EngineLog::Write(LogType::Warning, error.what());
    }
  }
  return Sha256Hex(fmt::format("{}/{}", install.seed, purpose)).substr(0, 32);
}

}  // namespace Jorvane::local
