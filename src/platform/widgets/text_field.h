#pragma once

#include <string>

#include "platform/widgets/selectable.h"

namespace Jorvane {

class Label;

// Takes the keyboard when it is touched, until a touch lands elsewhere or Enter ends a single line.
// What is typed is never read as markup.
class TextField : public Selectable {
 public:
  // Both lie in a masked area, within which the label moves to keep the caret in view.
  Ref<Label> label;
  // Optional: shown while the text is empty.
  Ref<Label> placeholder;
  bool multiline = false;
  // In characters; 0 for no limit.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  std::string text_;
};

}  // namespace Jorvane
