#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class Label;

// A plain accept-or-decline panel. It is no window: it is simply active while it asks.
class GDPRPrompt : public Component {
 public:
  void Prompt(std::string text, std::function<void(bool accepted)> GDPRResult);
  void OnAccept() { Answer(true, "User Accepted GDPR Terms"); }
  void OnDecline() { Answer(false, "User Declined GDPR Terms"); }

  Ref<Label> gdprText;

 private:
  void Answer(bool accepted, std::string_view logLine);

  std::function<void(bool)> result_;
};

SceneObject& GDPRPromptTemplate(SceneObject& parent);

}  // namespace Jorvane
