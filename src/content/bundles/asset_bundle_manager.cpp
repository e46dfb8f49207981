/*
 * Turns a bundle name into a loaded theme file and keeps one cache entry for each bundle. A lookup
 * asks for the current theme, builds the file's variant from it, finds the file, and then answers
 * from the cache or loads. The reload functions swap the bundle inside an existing entry, so
 * pointers to entries and their listeners outlast a theme change. `SetThemeSource` has to come
 * before the first lookup that should follow the player's choice, since until then the preferences
 * decide.
 */
#include "content/bundles/asset_bundle_manager.h"

#include <map>
#include <stdexcept>

#include "content/bundles/local_file_asset_bundle.h"
#include "core/log/debug.h"
#include "core/screen/display.h"
#include "platform/engine/preferences.h"
#include "platform/formats/strings.h"

namespace Jorvane::AssetBundleManager {
namespace {

constexpr std::string_view kLogContext = "AssetBundleManager";

ThemeSource themeSource;
// By lower-cased name. An entry is never replaced or removed.
std::map<std::string, AssetBundleRef> dictAssetBundleRefs;

// The pointer stays good while further bundles are added, because a `std::map` doesn't move its
// elements.
AssetBundleRef* Cached(const std::string& name) {
  const auto found = dictAssetBundleRefs.find(name);
  return found == dictAssetBundleRefs.end() ? nullptr : &found->second;
}

AssetBundleRef& LoadIntoCache(const LocalFileAssetBundle& file, bool loadAllAssets) {
  AssetBundlePtr bundle = file.LoadAssetBundle();  // First, so that a failure leaves no entry.
  AssetBundleRef& entry = dictAssetBundleRefs[file.fileName];
  entry.ReloadAssetBundle(std::move(bundle), loadAllAssets);
  return entry;
}

// None, and logged as `shownName`, when there is no such file.
std::optional<LocalFileAssetBundle> FindFile(std::string_view name, std::string_view variant,
                                             const std::string& shownName) {
  try {
    // `Locate` names a place even when no file is there, so `Exists` has to decide. A refused name
    // is logged and then treated like a missing file.
    auto file = LocalFileAssetBundle::Locate(name, variant);
    if (file.Exists()) return file;
    LogException(std::runtime_error("AssetBundle not found " + shownName));
  } catch (const std::invalid_argument& refusal) {
    LogException(refusal);
  }
  return std::nullopt;
}

std::optional<LocalFileAssetBundle> FindThemeFile(std::string_view name, std::string_view theme) {
  return FindFile(name, GetVariant(name, theme), ToLower(name));
}

// `entry` may be held by reference across the waits because cache entries are never removed.
// `file` is a copy, owned by the coroutine.
Task<> SwapAcrossFrames(AssetBundleRef& entry, LocalFileAssetBundle file, bool loadAllAssets) {
  // Keeps the old bundle alive after the entry lets go of it, so that a failed load can put it
  // back. That is done only if the entry is still empty, so a bundle that another reload put in
  // meanwhile is kept.
  const AssetBundlePtr previous = entry.assetBundle;
  Log("Notify");
  entry.NotifyListenersForUnload();
  Log("Unload");
  // With false, the entry's loaded assets go on answering lookups during the wait for the new
  // file.
  entry.UnloadAssetBundle(false);

  Log("waiting LoadAssetBundleAsync");
  AssetBundlePtr next;
  try {
    next = co_await file.LoadAssetBundleAsync();
  } catch (const std::exception&) {
    // Without its bundle the next card dealt would have no face, and the music would stay stopped.
    if (!entry.assetBundle) entry.ReloadAssetBundle(previous, loadAllAssets);
    throw;
  }
  Log("waiting ReloadAssetBundleAsync");
  co_await entry.ReloadAssetBundleAsync(std::move(next), loadAllAssets);
  // Whatever no component still shows of the old theme goes with `previous`.
  Log("UnloadUnusedAssets");
}

}  // namespace

void SetThemeSource(ThemeSource source) {
  themeSource = std::move(source);
}

std::string GetAssetBundleCurrentTheme(const std::string& assetBundleName) {
  try {
    const auto chosen = themeSource ? themeSource(assetBundleName) : std::nullopt;
    // Reached with no value when there is no source or it doesn't know the bundle. The preference
    // is stored under the bundle's name.
    return chosen ? *chosen : Preferences::GetString(assetBundleName, defaultThemeName);
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::Unhandled);
    return "";
  }
}

std::string GetVariant(std::string_view assetBundleName, std::string_view theme) {
  const std::string name = ToLower(assetBundleName);
  // Sounds don't depend on screen quality, but thumbnails are pictures even when they belong to a
  // sound bundle. In theme "Dark" at quality "md", "sndfx" gives "dark", and a name starting with
  // "snd" that contains "thumbnail" gives "dark_md".
  if (name.starts_with("snd") && name.find("thumbnail") == std::string::npos) return ToLower(theme);
  return fmt::format("{}_{}", ToLower(theme), Common::GetScreenQualityVariant());
}

AssetBundleRef* GetAssetBundle(std::string_view assetBundleName, bool loadAllAssets) {
  const std::string name = ToLower(assetBundleName);
  const std::string theme = GetAssetBundleCurrentTheme(name);
  const std::string variant = GetVariant(name, theme);
  // Comes before the cache lookup, so even a loaded bundle is returned only while the file of its
  // current theme can be found.
  const auto file = FindFile(name, variant, name + "." + variant);
  if (!file) return nullptr;
  if (AssetBundleRef* entry = Cached(name)) return entry;
  try {
    return &LoadIntoCache(*file, loadAllAssets);
  } catch (const std::exception& error) {
    LogException(error);
    // A damaged download has just been set aside, so the choice may have fallen back to another.
    const bool fellBack = GetAssetBundleCurrentTheme(name) != theme;
    // Tries again only if the theme has changed, since the same damaged file would otherwise be
    // tried without end. If "dark" fails and the choice is now "default", the second call looks
    // for the default file.
    return fellBack ? GetAssetBundle(name, loadAllAssets) : nullptr;
  }
}

bool Exists(const ABAddress& address) {
  // Asking loads the bundle if it isn't in the cache yet.
  const AssetBundleRef* bundle = GetAssetBundle(address.assetBundleName);
  return bundle && bundle->Exists(address.spriteABAlias);
}

void ReloadAssetBundleTheme(std::string_view assetBundleName, std::string_view theme,
                            bool loadAllAssets) {
  const auto file = FindThemeFile(assetBundleName, theme);
  if (!file) return;
  try {
    if (AssetBundleRef* entry = Cached(file->fileName)) {
      AssetBundlePtr next = file->LoadAssetBundle();  // First, so that a failure changes nothing.
      entry->NotifyListenersForUnload();
      entry->UnloadAssetBundle(false);
      entry->ReloadAssetBundle(std::move(next), loadAllAssets);
    } else {
      LoadIntoCache(*file, true);
    }
  } catch (const std::exception& error) {
    LogException(error);
  }
}

// Takes its strings by value, because views could outlive the caller's text while the task waits.
Task<> ReloadAssetBundleThemeAsync(std::string assetBundleName, std::string theme,
                                   bool loadAllAssets) {
  Log("Reload Started");
  const auto file = FindThemeFile(assetBundleName, theme);
  if (!file) co_return;
  Log("File Found");
  try {
    if (AssetBundleRef* entry = Cached(file->fileName)) {
      co_await SwapAcrossFrames(*entry, *file, loadAllAssets);
      Log("Done");
    } else {
      LoadIntoCache(*file, true);
    }
  } catch (const std::exception& error) {
    LogException(error);
    throw;
  }
}

void Log(std::string_view message) {
  Debug::LogCustom(message, LogCategory::GAME, kLogContext);
}

void LogException(const std::exception& exception) {
  Debug::LogCustomException(exception, ExceptionSource::JV, LogCategory::GAME, kLogContext);
}

}  // namespace Jorvane::AssetBundleManager
