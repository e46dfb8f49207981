#pragma once

#include <string>
#include <vector>

#include "platform/widgets/layout.h"
#include "platform/widgets/toggle.h"
#include "ui/windows/dialog_window.h"

namespace Jorvane {

class OverlayTabbedSheetTemplate;

// One page of a tabbed sheet. `OnActivate` and `OnDeactivate` may each come twice in a row.
class OverlayTab : public Component {
 public:
  void OnAwake(OverlayTabbedSheetTemplate& sheet, int index);
  // Makes this the visible page.
  void Activate();

  // Once, at the end of the sheet's first frame, whether or not the page is shown. (The component's
  // own `OnStart` waits until the page is first visible.)
  virtual void OnSheetStart() {}
  // The sheet opens with this page among those shown.
  virtual void OnShow() {}
  virtual void OnActivate() {}
  // Whether the sheet may close now.
  virtual Task<bool> CanHide() { co_return true; }
  virtual void OnHidden() {}
  virtual void OnDeactivate() {}

  std::string titleKey;
  Ref<OverlayTabbedSheetTemplate> overlayTabbedSheet;
  int indexOnParent = 0;
};

class TabButton : public Component {
 public:
  void Init(OverlayTab& tab, ToggleGroup& group, bool isDefault);
  void OnToggleValueChanged(bool active);

  Ref<Toggle> btn;
  Ref<LocalizedText> txt;
  Ref<OverlayTab> associatedTab;
};

struct SheetReference {
  Ref<VerticalLayout> contentVGroup;
};

// A dialog window of several pages, one visible at a time. It closes only when every page that it
// was opened with agrees, and does not raise `Closed`.
class OverlayTabbedSheetTemplate : public DialogWindowBase {
 public:
  // Every page, the first one visible; the title stays as it is.
  void ShowAllTabs();
  // One page, under its own title.
  void Show(int tabIndex);
  // `defaultIndex` must be one of `tabIndexes`.
  void Show(const std::string& titleKey, std::vector<int> tabIndexes, int defaultIndex);
  void ActivateTab(int index);

  void OnCloseClicked() override { CheckIfCanClose(); }

  Ref<ToggleGroup> tabButtonsParent;  // inactive while only one page is shown
  Template tabTemplate;               // carries a `TabButton`
  std::vector<Ref<OverlayTab>> tabs;

 protected:
  void OnCreate() override;
  void Setup() override;
  void OnHidden() override;

 private:
  void ShowTabs(std::vector<int> tabIndexes, int defaultIndex);
  void CreateTabButtons(int defaultIndex);
  void DestroyTabButtons();
  Task<> CheckIfCanClose();

  std::vector<Ref<TabButton>> tabButtons_;
  std::vector<int> tabsShownIndexes_;
};

}  // namespace Jorvane
