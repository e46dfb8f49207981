/*
 * Fetches the text of a settings resource and hands it to the caller's parser. A missing text and
 * a `JsonError` both end in `Stop`, which logs a fatal exception and throws.
 */
#include "core/settings/settings_asset.h"

#include "core/log/debug.h"
#include "platform/engine/package.h"

namespace Jorvane::detail {
namespace {

[[noreturn]] void Stop(const std::string& message) {
  Debug::LogCustomFatalException(SettingsError(message), ExceptionSource::JV, LogCategory::JV_INIT);
  throw SettingsError(message);
}

}  // namespace

void ReadSettingsAsset(std::string_view path, const std::function<void(std::string_view)>& read) {
  // `Stop` never returns, so the text is present once the check below has passed.
  const std::optional<std::string> text = Package::LoadTextResource(path);
  if (!text) {
    Stop(fmt::format(
        "You should create a {} object in a Resources/JV_Settings directory, or use the menu item "
        "under Jorvane",
        path));
  }
  try {
    read(*text);
  } catch (const JsonError& error) {
    Stop(fmt::format("resources/{}.json: {}", path, error.what()));
  }
}

}  // namespace Jorvane::detail
