#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/localized_text.h"
#include "core/common/scene_tree.h"
#include "monetization/customization/customization_config.h"
#include "monetization/customization/customization_controller.h"
#include "platform/widgets/scroll_view.h"
#include "screens/customization/store_items.h"

namespace Jorvane {

// One row of the customization store: the variants of a category whose thumbnails are on the
// device, with the one in effect selected. A tap selects another and starts fetching it; only the
// store's save applies it.
class ACustomizationStoreCategory : public Component {
 public:
  // Whether the player has tapped a variant other than the one in effect.
  virtual bool OptionValueChanged() const = 0;
  virtual const CustomizationCategory& GetCategory() const = 0;
  // The variant that the player tapped last, or "" if none.
  virtual std::string GetCurrentItemOptionValue() const = 0;
};

// "JV_GameOption_" and the words of the category's name, each capitalized, joined by "_", and
// "_Title": "JV_GameOption_Sndbackground_Title".
std::string CategoryLabelKey(const std::string& categoryName);

// The variant in effect, or none when no variant of the category is on the device.
std::optional<std::string> VariantInEffect(const CustomizationCategory& category);

// A row of items of kind `T`.
template <std::derived_from<ACustomizationStoreItem> T>
class ACustomizationStoreCategoryOf : public ACustomizationStoreCategory {
 public:
  bool OptionValueChanged() const override {
    if (!CurrentItem || CurrentItem->optionValue.empty()) return false;
    return CurrentItem->optionValue != VariantInEffect(*category);
  }
  const CustomizationCategory& GetCategory() const override { return *category; }
  std::string GetCurrentItemOptionValue() const override {
    return CurrentItem ? CurrentItem->optionValue : "";
  }

  virtual void Init(const CustomizationCategory& rowCategory) {
    category = &rowCategory;
    // So that a finger, or a test, can tell the rows apart.
    Object().SetName(category->Name);
    Label->Set(GetLabel());
    CreateItems();
    // The variant in effect has no item while its thumbnail is missing: then none is selected.
    if (const auto inEffect = VariantInEffect(*category)) SetCurrentItem(ItemOf(*inEffect));
    ScrollCurrentItemIntoView();
  }

  virtual void CreateItem(const CustomizationProduct& variant) {
    T& item = Instantiate<T>(itemTemplate, *contentParent);
    item.Object().SetName(variant.Name);
    items[variant.Name] = item;
    item.Init(category->Name, variant,
              [this](const std::string& optionValue) { OnOptionSelected(optionValue); });
  }

  void CreateItems() {
    for (const CustomizationProduct* variant : GetAvailableVariants()) CreateItem(*variant);
  }

  std::vector<const CustomizationProduct*> GetAvailableVariants() const {
    std::vector<const CustomizationProduct*> available;
    for (const CustomizationProduct& product : category->Products) {
      if (product.ThumbnailBundle->IsDownloaded()) available.push_back(&product);
    }
    return available;
  }

  std::string GetLabel() const { return CategoryLabelKey(category->Name); }

  void OnOptionSelected(const std::string& optionValue) {
    Ref<T> item = ItemOf(optionValue);
    if (!item) return;
    SetCurrentItem(item);
    item->optionValue = optionValue;
    JV_CustomizationController::instance().RequestProductDownload(
        category->GetProduct(optionValue));
  }

  // Deselects the item selected before.
  void SetCurrentItem(Ref<T> item) {
    if (CurrentItem) CurrentItem->SetSelected(false);
    CurrentItem = std::move(item);
    if (CurrentItem) CurrentItem->SetSelected(true);
  }

  Ref<SceneObject> contentParent;
  Ref<LocalizedText> Label;
  // Optional: a row that scrolls sideways opens on the variant in effect.
  Ref<ScrollView> scrollRect;
  Template itemTemplate;
  std::map<std::string, Ref<T>> items;
  // Owned by the configuration that the store keeps.
  const CustomizationCategory* category = nullptr;
  Ref<T> CurrentItem;

 private:
  // Across only: the row's height stays as it is.
  void ScrollCurrentItemIntoView() {
    if (!scrollRect || !CurrentItem) return;
    LayoutRect& content = *scrollRect->content;
    const float x =
        GetSnapToPositionToBringChildIntoView(*scrollRect, CurrentItem->Object().Rect()).x;
    content.SetLocalPosition({x, content.LocalPosition().y});
  }

  Ref<T> ItemOf(const std::string& variant) const {
    const auto found = items.find(variant);
    return found == items.end() ? Ref<T>() : found->second;
  }
};

class CustomizationStoreAudioCategory
    : public ACustomizationStoreCategoryOf<CustomizationStoreAudioItem> {};
class CustomizationStoreAvatarCategory
    : public ACustomizationStoreCategoryOf<CustomizationStoreAvatarItem> {};
class CustomizationStoreBackgroundCategory
    : public ACustomizationStoreCategoryOf<CustomizationStoreBackgroundItem> {};
class CustomizationStoreCustomPieceCategory
    : public ACustomizationStoreCategoryOf<CustomizationStoreCustomPieceItem> {};

}  // namespace Jorvane
