#pragma once

#include <string>
#include <vector>

#include "content/localization/localized_text.h"
#include "platform/widgets/selectable.h"
#include "screens/settings/general_setting.h"
#include "ui/images/image_from_web.h"

namespace Jorvane {

// A row that steps through a list with a previous and a next button. It shows only when there is
// more than one entry to choose from.
class SettingNavigationList : public IGeneralSetting {
 public:
  // -1 until an entry is chosen.
  int itemIndex() const { return itemIndex_; }
  // Ignored outside the list, and when it is the entry already chosen.
  void SetItemIndex(int index);
  // `currentItem` is chosen by the first `Init`, when it is in the list.
  void SetupList(std::vector<std::string> aList, std::string currentItem);
  void Init() override;
  void GoToItem(int index);
  void OnNextClicked() { SetItemIndex(itemIndex_ + 1); }
  void OnPrevClicked() { SetItemIndex(itemIndex_ - 1); }

  std::vector<std::string> list;
  std::string defaultItem;
  Ref<Button> btnPrevious;
  Ref<Button> btnNext;

 protected:
  virtual void OnListItemChanged(int index) = 0;

 private:
  int itemIndex_ = -1;
  bool wired_ = false;
};

// Steps through the themes of a bundle, and shows each one at once.
class SettingSkinsNavigationList final : public SettingNavigationList {
 public:
  void Setup(std::string bundleName, std::vector<std::string> themes, std::string currentTheme);
  // Each theme is applied as it is shown, so there is nothing left to store.
  Task<bool> Save() override { co_return true; }

  Ref<LocalizedText> txtTitle;
  Ref<ImageFromWeb> img;
  std::string skinName;  // the bundle's name

 private:
  void OnListItemChanged(int index) override;
};

SceneObject& SkinSettingTemplate(SceneObject& parent);

}  // namespace Jorvane
