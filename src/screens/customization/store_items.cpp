/*
 * Turns a configured variant into a tappable tile: its names give the thumbnail bundle, and the
 * subclass gives the sprite alias within it. Init stores the names, draws the deselected state and
 * hooks up the tap. A tap only reports the variant's name to the row, which then calls SetSelected
 * and fills optionValue.
 */
#include "screens/customization/store_items.h"

#include "content/bundles/image_ab.h"
#include "content/localization/localized_text.h"
#include "monetization/customization/customization_config.h"
#include "platform/formats/strings.h"
#include "platform/widgets/selectable.h"

namespace Jorvane {

std::string CapitalizedWord(std::string_view word) {
  std::string capitalized = ToLower(word);
  // The guard keeps an empty word empty instead of indexing past its end.
  if (!capitalized.empty()) capitalized[0] = ToUpper(capitalized.substr(0, 1))[0];
  return capitalized;
}

void ACustomizationStoreItem::Init(const std::string& category, const CustomizationProduct& variant,
                                   OptionSelected onOptionSelected) {
  categoryName = category;
  optionName = variant.Name;
  // Comes after the names are stored, because selecting, even to false, builds the icon's address
  // from them.
  SetSelected(false);
  ItemButton->onClick.Subscribe(*this, [this, onOptionSelected = std::move(onOptionSelected)] {
    onOptionSelected(optionName);
  });
}

std::string ACustomizationStoreItem::GetAssetBundleName() const {
  return categoryName + "_thumbnail_" + optionName;
}

void ACustomizationStoreItem::SetSelected(bool selected) {
  SelectedMark->SetActive(selected);
  OnSelected(selected);
}

void ACustomizationStoreItem::OnSelected(bool selected) {
  // Runs on every change of selection, though only the audio alias differs between the two states.
  IconAB->Set(ABAddress(GetAssetBundleName(), GetButtonSpriteAlias(optionName, selected)));
}

void CustomizationStoreAudioItem::Init(const std::string& category,
                                       const CustomizationProduct& variant,
                                       OptionSelected onOptionSelected) {
  // The base goes first, since the label's key is built from the names it stores: "sndbackground"
  // and "Meadow" give "JV_GameOption_Sndbackground_Meadow".
  ACustomizationStoreItem::Init(category, variant, std::move(onOptionSelected));
  Label->Set("JV_GameOption_" + CapitalizedWord(categoryName) + "_" + CapitalizedWord(optionName));
}

std::string CustomizationStoreAudioItem::GetButtonSpriteAlias(const std::string& option,
                                                              bool selected) const {
  const std::string kind = categoryName == "sndfx" ? "Sound" : "Music";
  const std::string state = selected ? "On" : "Off";
  // The variant "Off" is not the state "Off": deselected, it yields "NoMusicBtn-Off".
  if (option == "Off") return "No" + kind + "Btn-" + state;
  std::string name = option;
  // Unlike CapitalizedWord, this leaves the other letters as configured: "deepForest" becomes
  // "DeepForest".
  if (!name.empty()) name[0] = ToUpper(name.substr(0, 1))[0];
  return name + kind + "Btn-" + state;
}

std::string CustomizationStoreAvatarItem::GetButtonSpriteAlias(const std::string& option,
                                                               bool) const {
  return "AvatarThumbnail-" + option;
}

std::string CustomizationStoreBackgroundItem::GetButtonSpriteAlias(const std::string& option,
                                                                   bool) const {
  return "Background-Thumbnail-" + option;
}

std::string CustomizationStoreCustomPieceItem::GetButtonSpriteAlias(const std::string& option,
                                                                    bool) const {
  return "CustomPieceThumbnail-" + option;
}

}  // namespace Jorvane
