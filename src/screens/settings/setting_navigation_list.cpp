/*
 * Steps through a list of entries with two buttons and, for skins, applies the theme of each entry
 * reached. SetupList only stores the entries; Init then wires the buttons and makes the first
 * choice. Button clicks and that first choice both go through SetItemIndex, which passes valid
 * changes to GoToItem and on to the subclass's OnListItemChanged.
 */
#include "screens/settings/setting_navigation_list.h"

#include "app/adapter/jorvane_adapter.h"
#include "content/bundles/asset_bundle_manager.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void SettingNavigationList::SetItemIndex(int index) {
  // The buttons rely on this check: with three entries, a step from index 2 asks for 3 and does
  // nothing.
  if (index < 0 || index >= std::ssize(list) || index == itemIndex_) return;
  itemIndex_ = index;
  GoToItem(index);
}

void SettingNavigationList::SetupList(std::vector<std::string> aList, std::string currentItem) {
  list = std::move(aList);
  defaultItem = std::move(currentItem);
}

void SettingNavigationList::Init() {
  // Init runs each time the tab is shown. Subscribing again would make one click move several
  // steps.
  if (!std::exchange(wired_, true)) {
    btnPrevious->onClick.Subscribe(*this, &SettingNavigationList::OnPrevClicked);
    btnNext->onClick.Subscribe(*this, &SettingNavigationList::OnNextClicked);
  }
  const bool choosable = list.size() > 1;
  Object().SetActive(choosable);
  // An entry chosen earlier is kept when the tab is shown again.
  if (!choosable || itemIndex_ != -1) return;
  // If the default is not in the list, the index stays -1, and the next button then leads to entry
  // 0.
  const auto found = std::ranges::find(list, defaultItem);
  if (found != list.end()) SetItemIndex(static_cast<int>(found - list.begin()));
}

void SettingNavigationList::GoToItem(int index) {
  OnListItemChanged(index);
  btnPrevious->SetInteractable(index > 0);
  btnNext->SetInteractable(index < std::ssize(list) - 1);
}

void SettingSkinsNavigationList::Setup(std::string bundleName, std::vector<std::string> themes,
                                       std::string currentTheme) {
  skinName = std::move(bundleName);
  SetupList(std::move(themes), std::move(currentTheme));
}

// This also runs for the default entry on the first Init, so showing the tab can reload the theme
// already in use.
void SettingSkinsNavigationList::OnListItemChanged(int index) {
  const std::string& theme = list.at(index);
  txtTitle->Set("JV_Customization_Skin_Title_" + skinName);
  // Bundle "Cards" with theme "Dark" gives "Cards_Dark_" followed by the name of the screen's
  // resolution variant.
  img->Set(fmt::format("{0}_{1}_{2}", skinName, theme,
                       EnumName(JorvaneAdapter::screenResolutionVariant())),
           "");
  img->TryToLoadSprite();
  AssetBundleManager::ReloadAssetBundleTheme(skinName, theme, /*loadAllAssets=*/false);
}

SceneObject& SkinSettingTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kPreview = 72;
  SceneObject& root = ListRow(parent, "SkinSetting");
  auto& row = root.Add<SettingSkinsNavigationList>();
  row.btnPrevious = IconButton(root, "Previous", "left", Ink::Primary);
  SceneObject& middle = Grow(Column(root, "Skin", Space::Tiny), Axis::Horizontal);
  row.txtTitle = Text(middle, "Title", "", Type::Heading.Centered().OneLine());
  SceneObject& preview = Sized(Group(middle, "Preview"), {kPreview, kPreview});
  preview.Add<Image>().SetMode(Image::Mode::Fitted);
  row.img = preview.Add<ImageFromWeb>();
  row.btnNext = IconButton(root, "Next", "right", Ink::Primary);
  return root;
}

}  // namespace Jorvane
