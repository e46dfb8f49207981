/*
 * Turns the remote record of the store into checked categories and variants, and resolves which
 * variant of a category is in effect. Construction runs from the config through its categories to
 * their variants; a broken rule throws at the lower level and is logged one level up, which drops
 * that entry alone. LoadValue and SaveValue then work on the preferences, with the category's name
 * as the key.
 */
#include "monetization/customization/customization_config.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/debug.h"
#include "platform/engine/preferences.h"
#include "platform/formats/files.h"
#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

constexpr std::string_view kThemeOfThumbnails = "default";

void LogRefused(const std::exception& error) {
  Debug::LogCustomException(error, ExceptionSource::JV, LogCategory::GAME, "CustomizationConfig");
}

// Names become parts of bundle names, so this runs before a bundle is made from them.
void RequireUsableName(std::string_view kind, std::string_view name) {
  if (!IsPlainFileName(name)) {
    throw std::invalid_argument(
        fmt::format("The customization {} \"{}\" is no usable name", kind, name));
  }
}

}  // namespace

CustomizationProduct::CustomizationProduct(std::string_view categoryName,
                                           const CustomStoreProductRemoteConfig& record)
    : Name(record.VariantName), IsRemote(record.Remote) {
  RequireUsableName("variant", Name);
  // Bundle names are in lower case while Name keeps its configured spelling. Category "Avatars"
  // with variant "Fox" gives the bundle "avatars" in the theme "fox", and the thumbnail bundle
  // "avatars_thumbnail_fox".
  const std::string category = ToLower(categoryName);
  const std::string variant = ToLower(Name);
  ProductBundle = std::make_shared<RemoteBundle>(category, variant);
  ThumbnailBundle =
      std::make_shared<RemoteBundle>(category + "_thumbnail_" + variant, kThemeOfThumbnails);
}

CustomizationCategory::CustomizationCategory(const CustomStoreCategoryRemoteConfig& record)
    : Name(record.BundleName), DefaultVariantName(record.DefaultVariantName) {
  RequireUsableName("category", Name);
  if (!record.Variants) {
    throw std::invalid_argument("The customization category " + Name + " has no \"Variants\"");
  }
  for (const CustomStoreProductRemoteConfig& variant : *record.Variants) {
    try {
      // Letter case is ignored because "Ruby" and "ruby" would lead to the same bundles. Only
      // variants already accepted are compared, so the first usable one wins.
      const bool repeated = std::ranges::any_of(Products, [&](const CustomizationProduct& earlier) {
        return EqualsIgnoreCase(earlier.Name, variant.VariantName);
      });
      if (repeated) {
        throw std::invalid_argument(
            fmt::format("The customization category {} has the variant {} "
                        "more than once",
                        Name, variant.VariantName));
      }
      // The constructor throws for an unusable name; the list then stays as it was and the loop
      // goes on with the next variant.
      Products.emplace_back(Name, variant);
    } catch (const std::invalid_argument& error) {
      LogRefused(error);
    }
  }
}

std::string CustomizationCategory::LoadValue() const {
  // With nothing stored, the default variant counts as the choice.
  const std::string stored = Preferences::GetString(Name, DefaultVariantName);
  const auto onDevice = [](const CustomizationProduct& product) {
    return product.ProductBundle->IsDownloaded();
  };
  const auto named = [](std::string_view name) {
    return [name](const CustomizationProduct& product) {
      return EqualsIgnoreCase(product.Name, name);
    };
  };

  // The stored name must also be on the device. If "Ruby" is stored but absent, and the default
  // "Classic" is absent too, a downloaded "Wood" is returned. The preference isn't rewritten, so
  // "Ruby" takes effect again once its bundle is back.
  auto chosen = std::ranges::find_if(Products, [&](const CustomizationProduct& product) {
    return onDevice(product) && named(stored)(product);
  });
  if (chosen == Products.end()) chosen = std::ranges::find_if(Products, named(DefaultVariantName));
  if (chosen != Products.end() && onDevice(*chosen)) return chosen->Name;

  const auto first = std::ranges::find_if(Products, onDevice);
  if (first == Products.end()) {
    throw std::runtime_error("No variant of the customization " + Name + " is on the device");
  }
  return first->Name;
}

void CustomizationCategory::SaveValue(std::string_view value) const {
  const auto product = std::ranges::find_if(
      Products, [&](const CustomizationProduct& p) { return EqualsIgnoreCase(p.Name, value); });
  if (product == Products.end()) {
    Debug::LogCustomException(
        std::invalid_argument(fmt::format(
            "Trying to save setting {}, {} not found in supplied options.", Name, value)),
        ExceptionSource::JV, LogCategory::GAME, "CustomizationCategory");
    return;
  }
  // Stores the configured spelling rather than the caller's, so the stored name suits the exact
  // comparison in GetProduct.
  Preferences::SetString(Name, product->Name);
}

const CustomizationProduct* CustomizationCategory::GetProduct(std::string_view name) const {
  const auto product =
      std::ranges::find_if(Products, [&](const CustomizationProduct& p) { return p.Name == name; });
  // Points into Products, so it is valid only as long as the category lives and its list is
  // unchanged.
  return product == Products.end() ? nullptr : &*product;
}

RemoteBundles CustomizationCategory::Thumbnails() const {
  RemoteBundles thumbnails;
  for (const CustomizationProduct& product : Products)
    thumbnails.push_back(product.ThumbnailBundle);
  return thumbnails;
}

CustomizationConfig::CustomizationConfig(const CustomStoreRemoteConfig& record) {
  const auto add = [&](const std::optional<CustomStoreCategoryRemoteConfig>& category,
                       const CustomizationCategory*& field) {
    if (!category) return;
    try {
      // Preferences are kept under the category's name, so two categories of one name would share
      // a single choice. The check sees only those added before, which makes the order of the
      // calls below decide which one stays.
      if (GetCategory(category->BundleName)) {
        throw std::invalid_argument("The customization category " + category->BundleName +
                                    " is configured more than once");
      }
      // Each category has its own allocation, so the pointer in the field stays valid while the
      // vector grows. If the constructor throws, the field stays null.
      field = Categories.emplace_back(std::make_unique<CustomizationCategory>(*category)).get();
    } catch (const std::invalid_argument& error) {
      LogRefused(error);
    }
  };
  add(record.SndBackgrounds, SndBackgrounds);
  add(record.CustomPieces, CustomPieces);
  add(record.Backgrounds, Backgrounds);
  add(record.Avatars, Avatars);
  add(record.AdditionalCustomPieces, AdditionalCustomPieces);
}

const CustomizationCategory* CustomizationConfig::GetCategory(std::string_view name) const {
  const auto category = std::ranges::find_if(
      Categories, [&](const auto& c) { return EqualsIgnoreCase(c->Name, name); });
  return category == Categories.end() ? nullptr : category->get();
}

}  // namespace Jorvane
