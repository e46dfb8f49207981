#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/downloads/remote_bundle.h"
#include "monetization/customization/customization_records.h"

// What the player can customize: the categories of the store, each with its variants, and the
// selection of each, kept in the preferences under the category's name.
//
// A variant is available exactly when its bundle is on the device, shipped or downloaded. Variants
// cost nothing.

namespace Jorvane {

class CustomizationProduct {
 public:
  // Throws `std::invalid_argument` for a name that would lead out of the bundles' folder.
  CustomizationProduct(std::string_view categoryName, const CustomStoreProductRemoteConfig& record);

  std::string Name;
  bool IsRemote = false;
  // The category's bundle in the variant's theme, and the category's thumbnail bundle of the
  // variant, such as "backgrounds_thumbnail_ruby", in the theme "default".
  std::shared_ptr<RemoteBundle> ProductBundle;
  std::shared_ptr<RemoteBundle> ThumbnailBundle;
};

class CustomizationCategory {
 public:
  // Throws `std::invalid_argument` for a record without variants or with an unusable name. A
  // variant whose name is unusable, or repeats an earlier one in any letter case, is logged and
  // left out.
  explicit CustomizationCategory(const CustomStoreCategoryRemoteConfig& record);

  // The variant in effect, as configured: the stored choice (in any letter case) while its bundle
  // is on the device, else the default variant if it is, else the first one that is. Throws
  // `std::runtime_error` when no variant is on the device.
  std::string LoadValue() const;
  // Stores the configured name of the variant called `value` in any letter case. A name that is
  // not configured is logged, and the previous choice stays.
  void SaveValue(std::string_view value) const;
  // By its exact name; null when there is none.
  const CustomizationProduct* GetProduct(std::string_view name) const;
  RemoteBundles Thumbnails() const;

  std::string Name;
  std::string DefaultVariantName;
  std::vector<CustomizationProduct> Products;
};

class CustomizationConfig {
 public:
  // A category that breaks a rule (no variants, an unusable name, the name of an earlier category)
  // is logged and left out, so that the store offers the others.
  explicit CustomizationConfig(const CustomStoreRemoteConfig& record);
  CustomizationConfig(const CustomizationConfig&) = delete;
  CustomizationConfig& operator=(const CustomizationConfig&) = delete;

  // The first category of that name in any letter case, or null.
  const CustomizationCategory* GetCategory(std::string_view name) const;

  // Null when not configured.
  const CustomizationCategory* SndBackgrounds = nullptr;
  const CustomizationCategory* CustomPieces = nullptr;
  const CustomizationCategory* Backgrounds = nullptr;
  const CustomizationCategory* Avatars = nullptr;
  const CustomizationCategory* AdditionalCustomPieces = nullptr;
  // Those configured, in the order above.
  std::vector<std::unique_ptr<const CustomizationCategory>> Categories;
};

}  // namespace Jorvane
