/*
 * Runs a dialog of several pages chosen by tab buttons. The ways of opening it meet in `ShowTabs`,
 * which records the page indexes, builds fresh buttons and activates the default page before it
 * shows the window. A button that is turned on goes through its page back to `ActivateTab`.
 * Closing first asks the recorded pages, and once hidden the sheet deactivates them and destroys
 * the buttons.
 */
#include "ui/windows/tabbed_sheet.h"

#include <numeric>

namespace Jorvane {

void OverlayTab::OnAwake(OverlayTabbedSheetTemplate& sheet, int index) {
  overlayTabbedSheet = sheet;
  indexOnParent = index;
}

void OverlayTab::Activate() {
  overlayTabbedSheet->ActivateTab(indexOnParent);
}

void TabButton::Init(OverlayTab& tab, ToggleGroup& group, bool isDefault) {
  associatedTab = tab;
  btn->SetGroup(group);
  txt->Set(tab.titleKey);
  btn->onValueChanged.Subscribe(*this, &TabButton::OnToggleValueChanged);
  // Comes after `Subscribe`, so a change raised by this call already reaches
  // `OnToggleValueChanged`.
  btn->SetOn(isDefault);
}

void TabButton::OnToggleValueChanged(bool active) {
  if (active) associatedTab->Activate();
}

void OverlayTabbedSheetTemplate::ShowAllTabs() {
  std::vector<int> all(tabs.size());
  std::iota(all.begin(), all.end(), 0);
  ShowTabs(std::move(all), 0);
}

void OverlayTabbedSheetTemplate::Show(int tabIndex) {
  Show(tabs.at(tabIndex)->titleKey, {tabIndex}, tabIndex);
}

void OverlayTabbedSheetTemplate::Show(const std::string& titleKey, std::vector<int> tabIndexes,
                                      int defaultIndex) {
  txtTitle->Set(titleKey);
  ShowTabs(std::move(tabIndexes), defaultIndex);
}

void OverlayTabbedSheetTemplate::ActivateTab(int index) {
  // `index` is a position in `tabs`, not among the shown pages: with pages 1 and 3 shown, 3
  // activates the second of them. An index that is not shown deactivates them all.
  for (const int shownIndex : tabsShownIndexes_) {
    OverlayTab& tab = *tabs.at(shownIndex);
    tab.Object().SetActive(shownIndex == index);
    shownIndex == index ? tab.OnActivate() : tab.OnDeactivate();
  }
}

void OverlayTabbedSheetTemplate::OnCreate() {
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->OnAwake(*this, i);
  DialogWindowBase::OnCreate();
}

void OverlayTabbedSheetTemplate::Setup() {
  for (const auto& tab : tabs) tab->OnSheetStart();
}

void OverlayTabbedSheetTemplate::OnHidden() {
  for (const int index : tabsShownIndexes_) {
    tabs.at(index)->Object().SetActive(false);
    tabs.at(index)->OnHidden();
  }
  DestroyTabButtons();
}

void OverlayTabbedSheetTemplate::ShowTabs(std::vector<int> tabIndexes, int defaultIndex) {
  tabsShownIndexes_ = std::move(tabIndexes);
  for (const int index : tabsShownIndexes_) tabs.at(index)->OnShow();
  tabButtonsParent->Object().SetActive(tabsShownIndexes_.size() > 1);
  CreateTabButtons(defaultIndex);
  ActivateTab(defaultIndex);
  // The base class must be named, because the `Show` overloads here hide its own `Show`.
  JV_AbstractShowable::Show();
}

void OverlayTabbedSheetTemplate::CreateTabButtons(int defaultIndex) {
  // The sheet may be asked to show again while it is open.
  DestroyTabButtons();
  for (const int index : tabsShownIndexes_) {
    auto& button = Instantiate<TabButton>(tabTemplate, tabButtonsParent->Object());
    tabButtons_.emplace_back(button);
    button.Init(*tabs.at(index), *tabButtonsParent, index == defaultIndex);
  }
}

void OverlayTabbedSheetTemplate::DestroyTabButtons() {
  for (const auto& button : tabButtons_) {
    if (button) button->Object().Destroy();
  }
  tabButtons_.clear();
}

Task<> OverlayTabbedSheetTemplate::CheckIfCanClose() {
  // Loops over a copy: while a page's answer is awaited, `ShowTabs` may replace the list.
  for (const int index : std::vector(tabsShownIndexes_)) {
    // The first refusal keeps the sheet open, and the pages after it are not asked.
    if (!co_await tabs.at(index)->CanHide()) co_return;
  }
  Hide();
}

}  // namespace Jorvane
