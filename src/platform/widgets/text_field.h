#pragma once

#include <string>
#include <string_view>

#include "platform/engine/input.h"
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
  void SetText(const std::string& text);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& event) override;

  // The frame loop's side: the field that has the keyboard, if any, is shown all input.
  static void DeliverToFocused(const InputEvent& event);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Type(std::string_view typed);
  void Press(KeyInput key);
  void Replace(int first, int count, std::u32string_view inserted);
  void MoveCaret(int caret);
  void ShowText();
  void ShowCaret();
  void ScrollTo(Vec2 scroll);

  std::string text_;
  // In characters.
  int caret_ = 0;
  double caretMovedAt_ = 0;
  Ref<Graphic> caretBar_;
  // How far the label has been moved from where its template put it.
  Vec2 scroll_;
};

}  // namespace Jorvane
