#pragma once

#include "content/localization/localized_text.h"
#include "platform/widgets/selectable.h"
#include "ui/windows/abstract_showable.h"

namespace Jorvane {

class ScrollView;

// A window with a title, a close button, and a backdrop that closes it. Its content starts out
// active or not as its template left it.
class DialogWindowBase : public JV_AbstractShowable {
 public:
  void SetTitle(const LocalizationKeyGroup& titleKeyGroup) { txtTitle->Set(titleKeyGroup); }

  virtual void OnBlockerClicked() { OnCloseClicked(); }
  virtual void OnCloseClicked();

  Ref<LocalizedText> txtTitle;
  Ref<Button> btnClose;  // optional
  bool closeOnBlockerClick = true;
  // Raised by `OnCloseClicked`, before the window hides.
  Event<> Closed;

 protected:
  void OnCreate() override;
};

class ScrollablePopup : public DialogWindowBase {
 public:
  Ref<ScrollView> scrollView;
};

}  // namespace Jorvane
