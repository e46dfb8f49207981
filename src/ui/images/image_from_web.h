#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/services/component_reference.h"
#include "platform/engine/task.h"
#include "platform/widgets/image.h"

namespace Jorvane {

// Shows a file of the web-image cache, "jv_cache" in the data folder, on its object's image. A file
// that is neither there nor among the app's resources is downloaded, and then kept for good.
//
// The name and the address may come from outside: a name that would lead out of the cache is
// refused, and so is any scheme but http, https and that of the embedded services.
class ImageFromWeb : public ComponentReference<Image> {
 public:
  void Set(std::string newFilename, std::string newUrl);
  // Gives up a download that is under way. Whatever goes wrong is logged and changes nothing.
  void TryToLoadSprite();
  void OnGetSpriteSuccesfull(SpritePtr sprite);

  // Null when the file is missing or is no image.
  static std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path);
  // These two throw `std::runtime_error` when there is no texture.
  static SpritePtr LoadNewSprite(const std::filesystem::path& path, float pixelsPerUnit = 100);
  static SpritePtr LoadSpriteFromTexture(std::shared_ptr<const Texture> texture,
                                         float pixelsPerUnit = 100, std::string name = "");

  std::string filename;
  std::string url;  // may be empty
  std::filesystem::path fullPath;
  // After a download the image is transparent by now: it is for the owner to fade it in.
  std::function<void()> OnSpriteApplied;

 private:
  void OnStart() override;

  bool LoadFromCache();
  bool LoadFromResources();
  Task<> Download();

  Task<> download_;
};

}  // namespace Jorvane
