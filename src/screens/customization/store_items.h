#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class Button;
class CustomizationProduct;
class ImageAB;
class LocalizedText;

// One variant in a row of the customization store: its thumbnail, which the player taps to pick it.
// The thumbnail lies in the variant's own thumbnail bundle, "<category>_thumbnail_<variant>".
class ACustomizationStoreItem : public Component {
 public:
  using OptionSelected = std::function<void(const std::string& optionName)>;

  // Starts deselected; a tap calls `onOptionSelected` with the variant's name.
  virtual void Init(const std::string& categoryName, const CustomizationProduct& variant,
                    OptionSelected onOptionSelected);
  virtual std::string GetAssetBundleName() const;
  virtual std::string GetButtonSpriteAlias(const std::string& optionName, bool selected) const = 0;

  void SetSelected(bool selected);

  Ref<SceneObject> SelectedMark;
  Ref<Button> ItemButton;
  Ref<ImageAB> IconAB;
  std::string categoryName;
  // The variant's name, as configured.
  std::string optionName;
  // Empty until the player taps the item, then the variant's name.
  std::string optionValue;

 protected:
  virtual void OnSelected(bool selected);
};

// A music playlist, or the sound effects: an icon that lights up while it is chosen, and a name.
class CustomizationStoreAudioItem : public ACustomizationStoreItem {
 public:
  void Init(const std::string& categoryName, const CustomizationProduct& variant,
            OptionSelected onOptionSelected) override;
  // "MeadowMusicBtn-On"; the variant "Off" is "NoMusicBtn-On". The effects' kind word is "Sound".
  std::string GetButtonSpriteAlias(const std::string& optionName, bool selected) const override;

  Ref<LocalizedText> Label;
};

class CustomizationStoreAvatarItem : public ACustomizationStoreItem {
 public:
  std::string GetButtonSpriteAlias(const std::string& optionName, bool selected) const override;
};

class CustomizationStoreBackgroundItem : public ACustomizationStoreItem {
 public:
  std::string GetButtonSpriteAlias(const std::string& optionName, bool selected) const override;
};

class CustomizationStoreCustomPieceItem : public ACustomizationStoreItem {
 public:
  std::string GetButtonSpriteAlias(const std::string& optionName, bool selected) const override;
};

// "sndbackground" is "Sndbackground": the first letter upper-cased and the rest lower-cased.
std::string CapitalizedWord(std::string_view word);

}  // namespace Jorvane
