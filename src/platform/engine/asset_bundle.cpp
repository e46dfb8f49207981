#include "platform/engine/asset_bundle.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/scene_object.h"
#include "platform/formats/bundle_archive.h"
#include "platform/formats/files.h"
#include "platform/formats/json.h"
#include "platform/formats/wav.h"

namespace Jorvane {
namespace {

std::map<std::string, BundleTemplate>& Templates() {
  static std::map<std::string, BundleTemplate> templates;
  return templates;
}

SpritePtr MakeSprite(const BundleSprite& packed, std::shared_ptr<const Texture> texture) {
  const auto texels = [](int count) { return static_cast<float>(count); };
  const auto points = [&](int count) { return texels(count) / packed.pixelsPerPoint; };
  auto sprite = std::make_shared<Sprite>();
  sprite->name = packed.name;
  sprite->texture = std::move(texture);
  sprite->region = {texels(packed.x), texels(packed.y), texels(packed.width),
                    texels(packed.height)};
  sprite->opaque = packed.opaque;
  sprite->nativeSize = {points(packed.width), points(packed.height)};
  sprite->border.left = points(packed.border.left);
  sprite->border.top = points(packed.border.top);
  sprite->border.right = points(packed.border.right);
  sprite->border.bottom = points(packed.border.bottom);
  return sprite;
}

AudioClipPtr MakeClip(const std::string& name, std::string wav) {
  const auto length = WavSeconds(wav);
  if (!length) throw BundleError(fmt::format("The clip {} is no WAV file", name));
  return std::make_shared<AudioClip>(AudioClip{name, std::move(wav), *length});
}

template <typename T>
std::vector<std::shared_ptr<const T>> Resolve(const Json& names, const AssetBundle& bundle) {
  std::vector<std::shared_ptr<const T>> assets;
  for (const Json& name : names) {
    assets.push_back(bundle.LoadAsset<T>(name.get<std::string>()));
    if (!assets.back()) throw BundleError(fmt::format("The bundle lacks {}", name.dump()));
  }
  return assets;
}

ObjectDescriptionPtr MakeDescription(const std::string& name, std::string_view text,
                                     const AssetBundle& bundle) {
  try {
    Json json = ParseJson(text);
    return std::make_shared<ObjectDescription>(
        ObjectDescription{name, json.at("template"), Resolve<Sprite>(json["sprites"], bundle),
                          Resolve<AudioClip>(json["clips"], bundle)});
  } catch (const std::exception& error) {
    throw BundleError(fmt::format("Bad description {}: {}", name, error.what()));
  }
}

}  // namespace

void RegisterBundleTemplate(const std::string& templateName, BundleTemplate build) {
  Templates()[templateName] = std::move(build);
}

SceneObject& InstantiateFromBundle(const ObjectDescription& description, SceneObject& parent) {
  const auto found = Templates().find(description.templateName);
  if (found == Templates().end()) {
    throw BundleError(fmt::format("There is no template {}", description.templateName));
  }
  return Instantiate(
      [&](SceneObject& under) -> SceneObject& { return found->second(under, description); },
      parent);
}

const std::string& NameOf(const Asset& asset) {
  return std::visit([](const auto& typed) -> const std::string& { return typed->name; }, asset);
}

AssetBundlePtr AssetBundle::FromBytes(std::string_view archive) {
  BundleContents contents = ReadBundleArchive(archive);
  auto bundle = std::make_shared<AssetBundle>();

  std::vector<std::shared_ptr<const Texture>> pages;
  pages.reserve(contents.pages.size());
  for (BundlePage& page : contents.pages) {
    pages.push_back(std::make_shared<Texture>(
        Texture{.width = page.width, .height = page.height, .encoded = std::move(page.png)}));
  }
  for (const BundleSprite& sprite : contents.sprites) {
    bundle->assets_.emplace_back(MakeSprite(sprite, pages[sprite.page]));
  }
  for (auto& [name, wav] : contents.clips) {
    bundle->assets_.emplace_back(MakeClip(name, std::move(wav)));
  }
  for (const auto& [name, text] : contents.descriptions) {
    bundle->assets_.emplace_back(MakeDescription(name, text, *bundle));
  }
  return bundle;
}

AssetBundlePtr AssetBundle::FromFile(const std::filesystem::path& path) {
  return FromBytes(ReadFile(path));
}

}  // namespace Jorvane
