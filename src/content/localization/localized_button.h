#pragma once

#include "content/bundles/selectable_ab.h"
#include "content/localization/localized_text.h"
#include "platform/widgets/selectable.h"

namespace Jorvane {

// A button whose caption follows the language, and whose sprites may come from a theme bundle.
class LocalizedButton : public Button {
 public:
  // Null for a button that has no skin.
  SelectableAB* buttonAB() const { return Object().Get<SelectableAB>(); }

  Ref<LocalizedText> txt;
};

}  // namespace Jorvane
