/*
 * Looks for a picture by its file name in the cache folder, then among the packaged resources, and
 * at last downloads it. A download does not apply its picture: it writes the cache file, fades the
 * image out and starts the search again, which then finds the file. Sprites from either place pass
 * through `OnGetSpriteSuccesfull`. A new search cancels the download before it, so an image has
 * one at most.
 */
#include "ui/images/image_from_web.h"

#include "core/files/paths.h"
#include "core/log/debug.h"
#include "platform/engine/host.h"
#include "platform/engine/package.h"
#include "platform/engine/renderer.h"
#include "platform/engine/waits.h"
#include "platform/formats/files.h"
#include "platform/formats/url.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/web.h"
#include "platform/widgets/widget_tweens.h"

namespace Jorvane {
namespace {

constexpr char kCacheFolder[] = "jv_cache";
constexpr float kFadeSeconds = 0.2f;

bool IsFetchable(const std::string& url) {
  const std::string scheme = Url::Parse(url).scheme;
  return scheme == "http" || scheme == "https" || scheme == "local";
}

std::shared_ptr<Texture> Decode(std::string_view bytes) {
  return CurrentHost().renderer.DecodeImage(bytes);
}

}  // namespace

void ImageFromWeb::OnStart() {
  // `Set` may have started a download before this point, and another search would cancel it.
  if (download_.IsDone()) TryToLoadSprite();
}

void ImageFromWeb::Set(std::string newFilename, std::string newUrl) {
  filename = std::move(newFilename);
  url = std::move(newUrl);
  TryToLoadSprite();
}

void ImageFromWeb::TryToLoadSprite() {
  // A download reads the name, address and path again when it resumes, so one begun for older
  // values must not go on with the new ones.
  download_.Cancel();
  const bool isBlank = filename.empty() && url.empty();
  // The name is about to be joined to the cache folder, so it has to be a plain one. The check is
  // skipped when name and address are both empty.
  if (!isBlank && !IsPlainFileName(filename)) {
    return Debug::LogError(fmt::format("\"{}\" is no name for a web image", filename));
  }
  fullPath = Common::persistentDataPath() / kCacheFolder / filename;
  if (LoadFromCache() || LoadFromResources()) return;

  if (url.empty())
    return Debug::LogWarning("File Not found either on persistent, resources or url");
  if (!IsFetchable(url)) return Debug::LogError(url + " is no address for a web image");
  Debug::Log("File Not Found. Downloading " + url + "...");
  download_ = Download();
}

bool ImageFromWeb::LoadFromCache() {
  // With an error code the check does not throw, and a path that cannot be examined counts as
  // missing.
  std::error_code unreadable;
  if (!std::filesystem::is_regular_file(fullPath, unreadable)) return false;
  Debug::Log("Image File found. Path: " + fullPath.string());
  try {
    OnGetSpriteSuccesfull(LoadNewSprite(fullPath));
  } catch (const std::exception& error) {
    Debug::LogError("Creating sprite from path " + fullPath.string());
    Debug::LogException(error, ExceptionSource::JV);
  }
  // Tells that the file exists, not that it could be shown: after a decoding error the search ends
  // here as well.
  return true;
}

bool ImageFromWeb::LoadFromResources() {
  const std::string name = fmt::format("{}/{}", kCacheFolder, filename);
  const std::optional<std::string> bytes = Package::LoadImageResource(name);
  // Unlike a cached file, a resource that cannot be decoded counts as not found, and the search
  // goes on to the address.
  const std::shared_ptr<Texture> texture = bytes ? Decode(*bytes) : nullptr;
  if (!texture) return false;
  Debug::Log("File found on resources " + name);
  OnGetSpriteSuccesfull(LoadSpriteFromTexture(texture, 100, filename));
  return true;
}

Task<> ImageFromWeb::Download() {
  sdk::WebResponse response = co_await sdk::Get<sdk::Web>().Send({.url = url});
  // Decoded here only as a test, so that a page of text sent with a success status never reaches
  // the cache. The next search decodes the file again.
  if (response.Succeeded() && !Decode(response.body)) response.error = "The file is no image";
  if (!response.Succeeded()) {
    // A status of 0 means that no server answered, which is logged as a mere warning.
    const bool serverAnswered = response.status != 0;
    Debug::Log(
        serverAnswered ? LogType::Error : LogType::Warning,
        fmt::format("File {} Download from url {}, Error: {}", filename, url, response.error));
    co_return;
  }

  Debug::Log("File successfully downloaded to " + fullPath.string());
  WriteFileAtomically(fullPath, response.body);
  co_await NextFrame();
  // The old picture fades out before the search replaces it. Fading in again is left to the
  // listener of `OnSpriteApplied`.
  tween::Fade(*referenceComponent(), 0, kFadeSeconds).OnComplete(*this, [this] {
    TryToLoadSprite();
  });
}

void ImageFromWeb::OnGetSpriteSuccesfull(SpritePtr sprite) {
  if (!sprite) return;
  referenceComponent()->SetOverrideSprite(std::move(sprite));
  if (OnSpriteApplied) OnSpriteApplied();
}

std::shared_ptr<Texture> ImageFromWeb::LoadTexture(const std::filesystem::path& path) {
  return std::filesystem::is_regular_file(path) ? Decode(ReadFile(path)) : nullptr;
}

SpritePtr ImageFromWeb::LoadNewSprite(const std::filesystem::path& path, float pixelsPerUnit) {
  return LoadSpriteFromTexture(LoadTexture(path), pixelsPerUnit, path.filename().string());
}

SpritePtr ImageFromWeb::LoadSpriteFromTexture(std::shared_ptr<const Texture> texture,
                                              float pixelsPerUnit, std::string name) {
  // `LoadFromCache` catches this and logs it, while `LoadFromResources` checks its texture
  // beforehand.
  if (!texture) throw std::runtime_error("There is no image to make a sprite of");
  // Measured now, because the texture is moved into the sprite below.
  const Vec2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
  // At 100 pixels per unit the native size equals the size in pixels; at 200, a texture of 64 by
  // 64 gets 32 by 32.
  return std::make_shared<Sprite>(Sprite{.name = std::move(name),
                                         .texture = std::move(texture),
                                         .region = RectF::Between({}, size),
                                         .nativeSize = size * (100 / pixelsPerUnit)});
}

}  // namespace Jorvane
