/*
 * Fills in the facts about this computer and carries out the app's requests to copy, share and
 * open links. Both ways of sharing end in the clipboard, and a link is opened only in the form
 * that `DesktopUrl` returns. When the clipboard or the opener fails, a warning is logged and the
 * caller is not told.
 */
#include "platform/desktop/desktop_device.h"

#include <fstream>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/desktop/sdl.h"
#include "platform/engine/engine_log.h"
#include "platform/formats/cipher.h"
#include "platform/formats/strings.h"

namespace Jorvane::desktop {
namespace {

std::string PreferredLocale() {
  // SDL returns the list as one allocation, the most preferred language first, so a single
  // `SDL_free` releases it all.
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // "C" and "POSIX" name no language.
  if (!locales || !locales->language || !SDL_islower(locales->language[0])) return "en-US";
  return locales->country ? fmt::format("{}-{}", locales->language, locales->country)
                          : locales->language;
}

// Mixed with the app's name, so that it cannot be matched with what other programs report.
std::string DeviceIdentifier(const std::string& app, const utsname& system) {
  std::string machine;
  // `machine` stays empty when the file cannot be read, and the host name then takes its place.
  std::ifstream("/etc/machine-id") >> machine;
  return Sha256Hex(app + (machine.empty() ? system.nodename : machine)).substr(0, 32);
}

}  // namespace

sdk::DeviceFacts WithSystemFacts(sdk::DeviceFacts app) {
  // Zeroed, so that the names are empty strings if `uname` fails.
  utsname system{};
  uname(&system);
  app.model = fmt::format("Desktop ({})", system.machine);
  app.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  // Reads the package identifier that came in with `app`, so the caller must have set it.
  app.uniqueIdentifier = DeviceIdentifier(app.packageIdentifier, system);
  app.locale = PreferredLocale();
  return app;
}

std::optional<std::string> DesktopUrl(const std::string& url) {
  constexpr std::string_view kStoreLink = "market://";
  // The lowered copy only serves to compare the start. What follows the scheme, such as
  // `details?id=Ab`, keeps its case.
  const std::string lower = ToLower(url);
  if (lower.starts_with(kStoreLink)) {
    return "https://play.google.com/store/apps/" + url.substr(kStoreLink.size());
  }
  for (const char* scheme : {"https://", "http://", "mailto:"}) {
    if (lower.starts_with(scheme)) return url;
  }
  return std::nullopt;
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    EngineLog::Write(LogType::Warning, SdlError("copy to the clipboard").what());
  }
}

void DesktopDevice::OpenUrl(const std::string& url) {
  const auto address = DesktopUrl(url);
  if (!address) {
    EngineLog::Write(LogType::Warning, "Not a web or mail address: " + url);
  } else if (SDL_OpenURL(address->c_str()) != 0) {
    EngineLog::Write(LogType::Warning, SdlError("open " + *address).what());
  }
}

sdk::Device::Shared DesktopDevice::Share(const std::string&, const std::string& text) {
  CopyToClipboard(text);
  return Shared::ToClipboard;
}

sdk::Device::Shared DesktopDevice::ShareFile(const std::string&,
                                             const std::filesystem::path& file) {
  // Only the path is copied, so the file has to remain in place until the player uses it.
  CopyToClipboard(file.string());
  return Shared::ToClipboard;
}

}  // namespace Jorvane::desktop
