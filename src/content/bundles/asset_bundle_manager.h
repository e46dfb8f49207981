#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "content/bundles/asset_bundle_ref.h"
#include "core/settings/ab_address.h"

// Finds, loads and keeps the theme bundles. A bundle has one file for each theme and screen
// quality, shipped in the app package or downloaded. Names and themes match without regard to case.
namespace Jorvane::AssetBundleManager {

inline constexpr std::string_view defaultThemeName = "default";

// Gives the theme chosen for a lower-cased bundle name, or none for a bundle it does not know.
using ThemeSource = std::function<std::optional<std::string>(const std::string& assetBundleName)>;
void SetThemeSource(ThemeSource source);

// What the theme source says, else the preference entry of that name; "" when asking fails.
std::string GetAssetBundleCurrentTheme(const std::string& assetBundleName);
// The end of a file's name: "dark_md", or the theme alone for a sound bundle.
std::string GetVariant(std::string_view assetBundleName, std::string_view theme);

// The bundle, loaded in its current theme on first use and kept until the app quits. Null, and
// logged, when that theme's file is missing or damaged.
AssetBundleRef* GetAssetBundle(std::string_view assetBundleName, bool loadAllAssets = true);
bool Exists(const ABAddress& address);

template <typename T>
std::shared_ptr<const T> LoadAsset(const ABAddress& address) {
  AssetBundleRef* bundle = GetAssetBundle(address.assetBundleName);
  return bundle ? bundle->LoadAsset<T>(address.spriteABAlias) : nullptr;
}

// Swap the bundle for its file of `theme`, telling its listeners before and after. The caller
// stores the choice. A missing or damaged file is logged and the old theme stays; a damaged one
// also fails the task.
void ReloadAssetBundleTheme(std::string_view assetBundleName, std::string_view theme,
                            bool loadAllAssets);
Task<> ReloadAssetBundleThemeAsync(std::string assetBundleName, std::string theme,
                                   bool loadAllAssets);

void Log(std::string_view message);
void LogException(const std::exception& exception);

}  // namespace Jorvane::AssetBundleManager
