#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"

namespace Jorvane {

// The simplest of error dialogs: a text on an object that is shown and hidden.
class ErrorPromptController : public Component {
 public:
  void RaiseErrorDialog(std::string txt) {
    body->SetText(std::move(txt));
    Object().SetActive(true);
  }
  void CloseErrorDialog() { Object().SetActive(false); }

  Ref<Label> body;
};

}  // namespace Jorvane
