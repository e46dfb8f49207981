#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/texture.h"

namespace Jorvane {

// An object that a bundle holds. A bundle carries no code: it names a registered template function
// and the assets to hand to it, as {"template": "Playlist", "sprites": […], "clips": […]}.
struct ObjectDescription {
  std::string name;
  std::string templateName;
  std::vector<SpritePtr> sprites;
  std::vector<AudioClipPtr> clips;
};

using ObjectDescriptionPtr = std::shared_ptr<const ObjectDescription>;
using BundleTemplate = std::function<SceneObject&(SceneObject& parent, const ObjectDescription&)>;

void RegisterBundleTemplate(const std::string& templateName, BundleTemplate build);
// Builds the described object under `parent`. Throws `BundleError` for an unregistered template.
SceneObject& InstantiateFromBundle(const ObjectDescription& description, SceneObject& parent);

using Asset = std::variant<SpritePtr, AudioClipPtr, ObjectDescriptionPtr>;

const std::string& NameOf(const Asset& asset);

// The first of `assets` with that type and exactly that name, or null.
template <typename T>
std::shared_ptr<const T> FindAsset(std::span<const Asset> assets, std::string_view name) {
  for (const Asset& asset : assets) {
    const auto* typed = std::get_if<std::shared_ptr<const T>>(&asset);
    if (typed && (*typed)->name == name) return *typed;
  }
  return nullptr;
}

// An opened bundle file. An asset that was taken from it outlives it.
class AssetBundle {
 public:
  // These throw `BundleError` for what is no bundle, and `std::system_error` for no file.
  static std::shared_ptr<const AssetBundle> FromBytes(std::string_view archive);
  static std::shared_ptr<const AssetBundle> FromFile(const std::filesystem::path& path);

  // `T` is `Sprite`, `AudioClip` or `ObjectDescription`. Null when there is no such asset.
  template <typename T>
  std::shared_ptr<const T> LoadAsset(std::string_view name) const {
    return FindAsset<T>(assets_, name);
  }
  const std::vector<Asset>& AllAssets() const { return assets_; }

 private:
  std::vector<Asset> assets_;
};

using AssetBundlePtr = std::shared_ptr<const AssetBundle>;

}  // namespace Jorvane
