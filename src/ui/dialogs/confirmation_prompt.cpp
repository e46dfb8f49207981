/*
 * Shows a question that can be asked again on the same object, and sizes its content to fit.
 * `OnCreate` records the bare height, and each `Prompt` adds to it what the image and the new
 * buttons need. The buttons and the backdrop answer through `ConfirmationResultLocal`, the close
 * button through `OnCloseClicked`; `answered_` lets just the first of them through.
 */
#include "ui/dialogs/confirmation_prompt.h"

#include <utility>

#include "core/log/debug.h"
#include "core/log/engine_console.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void ConfirmationPrompt::Prompt(const std::string& titleKey, const std::string& textKey,
                                const std::optional<ABAddress>& imgPath,
                                ConfirmationOption confOptions,
                                ConfirmationCallback confirmationResult, bool destroyWhenClosed,
                                ConfirmationOption highlightedButton) {
  Debug::DebugLog("Dialog for " + titleKey);
  destroyOnClose = destroyWhenClosed;
  confirmationResult_ = std::move(confirmationResult);
  // The flag is still true from the last question, and would swallow the new answer.
  answered_ = false;
  txtTitle->Set(titleKey);
  txt->Set(textKey);
  // With a bare height of 96, an image of 140 and buttons of 100, the content becomes 336 high.
  // C++ leaves the order of the two calls open, so neither may rely on the other.
  innerObjects->SetHeight(bareHeight_ + ShowImage(imgPath) +
                          CreateButtons(confOptions, highlightedButton));

  showTransitionAnimation = hideTransitionAnimation = TransitionAnimation::Fade;
  Show();
}

void ConfirmationPrompt::OnCloseClicked() {
  if (std::exchange(answered_, true)) return;
  Debug::Log("User closed prompt");
  // Calls a copy, so that the function stays alive even if the member is replaced during the call.
  if (const auto callback = confirmationResult_) callback(ConfirmationOption::Cancel);
  DialogWindowBase::OnCloseClicked();
}

void ConfirmationPrompt::OnCreate() {
  DialogWindowBase::OnCreate();
  // Measured once, before a prompt has changed the height. Reading it later would add the last
  // image and buttons again.
  bareHeight_ = innerObjects->Height();
}

float ConfirmationPrompt::ShowImage(const std::optional<ABAddress>& imgPath) {
  if (imgPath) img->Set(*imgPath);
  const Image& image = img->imgReference();
  // An address alone is not enough: without a sprite the image is hidden and adds no height, and
  // the division below is skipped.
  const bool visible = imgPath && image.GetSprite();
  img->Object().SetActive(visible);
  if (!visible) return 0;
  // Scales the height to the full width: at a width of 280, a 560 by 280 picture needs 280 * 280 /
  // 560 = 140.
  return innerObjects->Width() * image.Measure(Axis::Vertical).preferred /
         image.Measure(Axis::Horizontal).preferred;
}

float ConfirmationPrompt::CreateButtons(ConfirmationOption confOptions,
                                        ConfirmationOption highlightedButton) {
  // The earlier buttons must be gone before the column is measured below, or their height would
  // count too.
  for (const auto& earlier : std::exchange(buttons, {})) earlier->Object().DestroyNow();
  for (const ConfirmationOption option : ConfirmationButton::OptionsIn(confOptions)) {
    auto& button = Instantiate<ConfirmationButton>(buttonTemplate, *buttonsParent);
    button.Init(option, std::bind_front(&ConfirmationPrompt::ConfirmationResultLocal, this));
    button.SetHighlightColor(option == highlightedButton);
    buttons.emplace_back(button);
  }
  return MeasureObject(*buttonsParent, Axis::Vertical).preferred;
}

void ConfirmationPrompt::ConfirmationResultLocal(ConfirmationOption option) {
  if (std::exchange(answered_, true)) return;
  Debug::Log("User Pressed" + EnumName(option));
  if (const auto callback = confirmationResult_) callback(option);
  Hide();
}

SceneObject& ConfirmationPromptTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr Vec2 kBareSize{280, 96};
  auto [root, prompt, body] = Page<ConfirmationPrompt>(parent, "ConfirmationPrompt");
  SceneObject& inner = Column(Grow(Group(body, "Content"), Axis::Vertical), "Inner");
  prompt.innerObjects = inner.Rect().Place(Anchor::Center, {}, kBareSize);
  prompt.img = Picture(inner, "Image");
  Grow(prompt.img->Object(), Axis::Vertical);
  prompt.txt = Text(inner, "Text", "", Type::Body.Centered().Shrinking(), Ink::Muted);
  // The text has the whole bare height of 96 to itself, so the image and the buttons need room on
  // top of it.
  Wishes(prompt.txt->Object()).FixHeight(kBareSize.y);
  prompt.buttonsParent = Column(inner, "Buttons", Space::Small);
  return root;
}

}  // namespace Jorvane
