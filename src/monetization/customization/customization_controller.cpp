/*
 * Loads the store's config, fetches the bundles it names and applies the player's choices.
 * Initialize must come first, since preloading the defaults and applying a selection throw without
 * a config. A selection is downloaded as a whole, and then each option is stored, announced and
 * reloaded in turn. Methods that work across a wait hold their own shared pointer to the config,
 * because a remote config activation can replace it meanwhile.
 */
#include "monetization/customization/customization_controller.h"

#include <stdexcept>

#include "content/bundles/asset_bundle_manager.h"
#include "content/downloads/remote_bundle_manager.h"
#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "core/options/option_assets.h"
#include "core/remote_config/remote_config.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/waits.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Jorvane {
namespace {

// Set by a download request's action, and read once a frame by whoever waits for it.
struct DoneFlag {
  DownloadsCompleted Action() const {
    // The action and the wait share ownership of the flag, so it remains valid whichever of them
    // is dropped first.
    return [done = done](const RemoteBundles&) { *done = true; };
  }
  ConditionWait Wait() const {
    return WaitUntil([done = done] { return *done; });
  }

  std::shared_ptr<bool> done = std::make_shared<bool>(false);
};

std::shared_ptr<const CustomizationConfig> Require(
    std::shared_ptr<const CustomizationConfig> config) {
  if (!config) throw std::logic_error("The customization service has not been initialized");
  return config;
}

const CustomizationCategory& CategoryOf(const CustomizationConfig& config,
                                        const std::string& name) {
  const CustomizationCategory* category = config.GetCategory(name);
  if (!category) throw std::invalid_argument("There is no customization category " + name);
  return *category;
}

}  // namespace

Task<> JV_CustomizationController::Initialize() {
  LoadConfig();
  // The loading state comes round again after consent was withdrawn.
  JV_RemoteConfigController::OnFetchActivated.Unsubscribe(*this);
  // Has to follow the first LoadConfig, which ends by removing this subscription.
  JV_RemoteConfigController::OnFetchActivated.Subscribe(*this,
                                                        &JV_CustomizationController::LoadConfig);
  co_await PreloadDefaults();
}

void JV_CustomizationController::LoadConfig() {
  const auto record = RemoteConfig::GetRCValueForObject<std::optional<CustomStoreRemoteConfig>>(
      RCJorvaneInternal::RCJV_CUSTOM_STORE_CONFIG);
  // Builds a new object instead of changing the old one, so whoever still holds the earlier config
  // keeps valid categories. An absent record is replaced by a default one, which leaves Config
  // non-null.
  Config = std::make_shared<const CustomizationConfig>(record.value_or(CustomStoreRemoteConfig{}));
  // Makes the subscription good for one activation: later ones leave the config alone until
  // Initialize subscribes again.
  JV_RemoteConfigController::OnFetchActivated.Unsubscribe(*this);
}

Task<> JV_CustomizationController::PreloadDefaults() {
  const auto config = Require(Config);
  std::vector<std::string> defaults;
  for (const auto& category : config->Categories) defaults.push_back(category->DefaultVariantName);

  // A variant named like another category's default comes along too.
  RemoteBundles bundles;
  for (const auto& category : config->Categories) {
    for (const CustomizationProduct& product : category->Products) {
      if (std::ranges::find(defaults, product.Name) != defaults.end()) {
        bundles.push_back(product.ProductBundle);
      }
    }
  }

  const DoneFlag flag;
  // Waits only for an accepted request; after a refusal there is no download whose end would set
  // the flag.
  if (co_await RequestBundleDownloads(std::move(bundles), flag.Action(), false)) {
    co_await flag.Wait();
  }
}

Task<> JV_CustomizationController::PreloadThumbnails(std::function<void()> onPreloadComplete) {
  const DoneFlag flag;
  if (co_await RequestBundleDownloads(AllThumbnails(), flag.Action(), false)) {
    co_await flag.Wait();
  }
  RemoteBundles present;
  // The list is read again after the wait, so it follows a config loaded meanwhile. Bundles that
  // failed to arrive are filtered out, and the rest are still loaded.
  std::ranges::copy_if(AllThumbnails(), std::back_inserter(present), &RemoteBundle::IsDownloaded);
  co_await LoadThumbnails(std::move(present));
  if (onPreloadComplete) onPreloadComplete();
}

Task<> JV_CustomizationController::LoadThumbnails(RemoteBundles thumbnails) {
  for (const auto& bundle : thumbnails) {
    // Compares pointers, not names. The bundles of a newly built config are therefore loaded again
    // even when their names are the same.
    if (std::ranges::find(loadedThumbnails, bundle) != loadedThumbnails.end()) continue;
    try {
      co_await AssetBundleManager::ReloadAssetBundleThemeAsync(bundle->AssetBundleName(),
                                                               bundle->Theme(), true);
      // Recorded only after the reload succeeded, so a failed thumbnail is tried again by the next
      // call.
      loadedThumbnails.push_back(bundle);
    } catch (const std::exception&) {
      // The bundle manager has logged it and set the damaged file aside, so the store leaves the
      // variant out, and the next preload fetches it again.
    }
  }
}

Task<bool> JV_CustomizationController::RequestBundleDownloads(RemoteBundles bundles,
                                                              DownloadsCompleted action,
                                                              bool clearQueue) {
  if (clearQueue) RemoteBundleManager::CancelAllDownloads();
  co_return co_await RemoteBundleManager::RequestDownloads(std::move(bundles), std::move(action));
}

Task<bool> JV_CustomizationController::RequestProductDownload(
    const CustomizationProduct* product,
    std::function<void(const std::shared_ptr<RemoteBundle>&)> action) {
  RemoteBundles bundles;
  // A null product gives an empty request, and an empty result reaches the action as a null
  // bundle.
  if (product) bundles.push_back(product->ProductBundle);
  co_return co_await RequestBundleDownloads(
      std::move(bundles),
      [action = std::move(action)](const RemoteBundles& finished) {
        if (action) action(finished.empty() ? nullptr : finished.front());
      },
      false);
}

Task<bool> JV_CustomizationController::ForceProductsDownload(
    std::vector<const CustomizationProduct*> variants, DownloadsCompleted action) {
  RemoteBundles bundles;
  for (const CustomizationProduct* variant : variants) {
    if (variant) bundles.push_back(variant->ProductBundle);
  }
  // Clearing the queue first puts these bundles ahead of whatever was waiting, at the price of
  // dropping those downloads. Null variants have been skipped above, so the request can be shorter
  // than the list.
  const bool accepted =
      co_await RequestBundleDownloads(std::move(bundles), std::move(action), true);
  if (accepted) RemoteBundleManager::StartAllDownloads();
  co_return accepted;
}

void JV_CustomizationController::ClearDownloadQueue() {
  RemoteBundleManager::CancelAllDownloads();
}

Task<> JV_CustomizationController::ApplyCustomizationSelection(Selection changedOptions) {
  const auto config = Require(Config);
  std::vector<const CustomizationProduct*> variants;
  for (const auto& [categoryName, variantName] : changedOptions) {
    // An unknown category throws here, before the download queue is touched or a choice is stored.
    // An unknown variant gives null, which the download skips.
    variants.push_back(CategoryOf(*config, categoryName).GetProduct(variantName));
  }

  const DoneFlag flag;
  // On refusal the player gets an error prompt and no choice is stored, so the previous selection
  // stays in effect.
  if (!co_await ForceProductsDownload(std::move(variants), flag.Action())) {
    DialogCanvasController::RequestConfirmationPrompt(
        JV_LocalizationController::GetString("JV_Generic_Error_Title"),
        JV_LocalizationController::GetString("JV_GameOptions_Error_Message_Customization"),
        std::nullopt, ConfirmationOption::OK);
    co_return;
  }
  co_await flag.Wait();
  co_await OnCustomizationChangesDownloadCompleted(std::move(changedOptions));
}

Task<> JV_CustomizationController::OnCustomizationChangesDownloadCompleted(
    Selection changedOptions) {
  // Takes the config that is current after the download, and keeps it alive while the loop holds
  // references to its categories across each reload.
  const auto config = Require(Config);
  // Stored before it is announced, and announced before the reload: both read the new choice.
  for (const auto& [categoryName, variantName] : changedOptions) {
    const CustomizationCategory& category = CategoryOf(*config, categoryName);
    category.SaveValue(variantName);
    OnCustomizationOptionModified.Raise(category.Name);
    // Awaited inside the loop, so the options are reloaded one after another. An exception here
    // ends the loop: this option is already stored, while the ones after it are neither stored nor
    // announced.
    co_await ReloadCustomizationBundle(category);
  }
}

Task<> JV_CustomizationController::ReloadCustomizationBundle(
    const CustomizationCategory& category) {
  // Three cases follow from the name. The two sound options go to the reload function, a name that
  // is no JV_Option reloads its bundle in the theme LoadValue returns, and for other options
  // nothing is reloaded here.
  const std::optional<JV_Option> option = ParseEnum<JV_Option>(category.Name);
  if (option == JV_Option::sndbackground || option == JV_Option::sndfx) {
    if (!reloadSound_) throw std::logic_error("Nothing reloads the sound bundles");
    co_await reloadSound_(category.Name);
  } else if (!option) {
    co_await AssetBundleManager::ReloadAssetBundleThemeAsync(category.Name, category.LoadValue(),
                                                             true);
  }
}

RemoteBundles JV_CustomizationController::AllThumbnails() const {
  RemoteBundles thumbnails;
  // Gives an empty list before the config is loaded, where PreloadDefaults would throw.
  if (!Config) return thumbnails;
  for (const auto& category : Config->Categories) {
    std::ranges::copy(category->Thumbnails(), std::back_inserter(thumbnails));
  }
  return thumbnails;
}

}  // namespace Jorvane
