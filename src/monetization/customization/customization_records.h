#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/formats/record.h"

// The customization store as remote config describes it, in "RCJV_CUSTOM_STORE_CONFIG":
//
//   {"Backgrounds": {"BundleName": "backgrounds", "DefaultVariantName": "default",
//                    "Variants": [{"VariantName": "default"}, {"VariantName": "ruby",
//                                                              "Remote": true}]}}
//
// A category's name is the name of its theme bundle and the key of its selection in the
// preferences; a variant's name is the bundle's theme and the value stored.

namespace Jorvane {

struct CustomStoreProductRemoteConfig {
  std::string VariantName;
  // Whether the variant is a download. Only carried along.
  bool Remote = false;
  JV_RECORD(CustomStoreProductRemoteConfig, (VariantName), (Remote));
};

struct CustomStoreCategoryRemoteConfig {
  std::string BundleName;
  std::string DefaultVariantName;
  // In the order shown. None when the record has no list, which makes the category invalid.
  std::optional<std::vector<CustomStoreProductRemoteConfig>> Variants;
  JV_RECORD(CustomStoreCategoryRemoteConfig, (BundleName), (DefaultVariantName), (Variants));
};

// Each category is none when it is not configured.
struct CustomStoreRemoteConfig {
  std::optional<CustomStoreCategoryRemoteConfig> Backgrounds;
  std::optional<CustomStoreCategoryRemoteConfig> CustomPieces;
  std::optional<CustomStoreCategoryRemoteConfig> SndBackgrounds;
  std::optional<CustomStoreCategoryRemoteConfig> Avatars;
  std::optional<CustomStoreCategoryRemoteConfig> AdditionalCustomPieces;
  JV_RECORD(CustomStoreRemoteConfig, (Backgrounds), (CustomPieces), (SndBackgrounds), (Avatars),
            (AdditionalCustomPieces));
};

}  // namespace Jorvane
