#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/downloads/bundle_download.h"
#include "core/services/singleton.h"
#include "monetization/customization/customization_config.h"
#include "platform/engine/event.h"

namespace Jorvane {

// Lets the player change the look and sound of the game: owns the customization config from
// remote config, makes sure the default variants are on the device at start-up, brings the
// thumbnails for the store, downloads the variants chosen, stores the choices and reloads what
// they change. Everything waits on the download queue, which always calls back.
class JV_CustomizationController : public Singleton<JV_CustomizationController>, public Tracked {
 public:
  // Category name to variant name, in the order to apply.
  using Selection = std::vector<std::pair<std::string, std::string>>;
  // Reloads a sound bundle in the theme that its category has now, and logs its own failures.
  using SoundBundleReloader = std::function<Task<>(std::string categoryName)>;

  // A category's choice was stored: the option of that name was modified.
  static inline Event<const std::string& /*categoryName*/> OnCustomizationOptionModified;

  void SetSoundBundleReloader(SoundBundleReloader reloader) { reloadSound_ = std::move(reloader); }

  // Once the services are up: reads the config (again at the next activation of remote config)
  // and waits until the default variants are on the device, unless they cannot be had offline.
  Task<> Initialize();
  void LoadConfig();
  Task<> PreloadDefaults();
  // Brings every thumbnail it can, loads those on the device, then calls `onPreloadComplete`.
  Task<> PreloadThumbnails(std::function<void()> onPreloadComplete = {});
  // Loads the theme of each thumbnail bundle not loaded in this run, one after another.
  Task<> LoadThumbnails(RemoteBundles thumbnails);

  // False when bundles are missing and the device is offline; the action is then never called.
  // `clearQueue` first drops the downloads that have not started.
  Task<bool> RequestBundleDownloads(RemoteBundles bundles, DownloadsCompleted action,
                                    bool clearQueue);
  // Queues the variant's bundle behind the others. The action has it, or null.
  Task<bool> RequestProductDownload(
      const CustomizationProduct* product,
      std::function<void(const std::shared_ptr<RemoteBundle>&)> action = {});
  // Drops what waits, and fetches these at once, beside whatever is running.
  Task<bool> ForceProductsDownload(std::vector<const CustomizationProduct*> variants,
                                   DownloadsCompleted action);
  void ClearDownloadQueue();

  // The store's save: downloads the chosen variants, then stores, announces and reloads each. When
  // they cannot be fetched it says so and changes nothing. A name that is not configured fails it.
  Task<> ApplyCustomizationSelection(Selection changedOptions);
  Task<> OnCustomizationChangesDownloadCompleted(Selection changedOptions);
  Task<> ReloadCustomizationBundle(const CustomizationCategory& category);

  // Of every variant of every category, in the order of `Config.Categories`.
  RemoteBundles AllThumbnails() const;

  // Null until `Initialize`. Hold on to it across a wait: a rebuild replaces it.
  std::shared_ptr<const CustomizationConfig> Config;
  // Compared by identity: a rebuilt config has bundles of its own.
  RemoteBundles loadedThumbnails;

 private:
  friend Singleton;
  JV_CustomizationController() = default;

  SoundBundleReloader reloadSound_;
};

}  // namespace Jorvane
