/*
 * Shows a consent text and passes on the player's choice. `Prompt` stores the callback and
 * activates the panel; either button leads to `Answer`, which hides it and reports true or false.
 */
#include "ui/dialogs/gdpr_prompt.h"

#include "core/log/debug.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void GDPRPrompt::Prompt(std::string text, std::function<void(bool)> GDPRResult) {
  Debug::LogCustom("Prompting for GDPRConsent", LogCategory::GDPR);
  result_ = std::move(GDPRResult);
  gdprText->SetText(std::move(text));
  Object().SetActive(true);
}

void GDPRPrompt::Answer(bool accepted, std::string_view logLine) {
  Debug::LogCustom(logLine, LogCategory::GDPR);
  Object().SetActive(false);
  // The panel is hidden first and a copy is called, so the callback may call `Prompt` again.
  if (const auto callback = result_) callback(accepted);
}

SceneObject& GDPRPromptTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kWidth = 320;
  SceneObject& root = Card(parent, "GDPRPrompt", Space::Medium, Padding::All(Space::Gutter));
  // The height of 0 is just a start: the fitter below sets it from the content.
  root.Rect().Place(Anchor::Center, {}, {kWidth, 0});
  root.Add<SizeFitter>(Axis::Vertical);
  root.SetActive(false);

  auto& prompt = root.Add<GDPRPrompt>();
  prompt.gdprText = PlainText(root, "Text", Type::Body);
  TextButton(root, "btnAccept", "JV_Generic_Button_Accept")
      .onClick.Subscribe(prompt, &GDPRPrompt::OnAccept);
  TextButton(root, "btnDecline", "JV_Generic_Button_Decline", ButtonLook::Secondary)
      .onClick.Subscribe(prompt, &GDPRPrompt::OnDecline);
  return root;
}

}  // namespace Jorvane
