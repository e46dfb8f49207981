/*
 * Edits a line or a block of text from keyboard input and keeps the caret visible.
 * `DeliverToFocused` passes input to the one field held in `focused`; typing, deleting and
 * `SetText` then all end in `Replace`, which stores the text, shows it, moves the caret and only
 * then tells listeners. Positions count decoded characters, while the stored text is UTF-8, so
 * edits decode and encode it again. While the field has the focus, each update draws the caret and
 * scrolls the label under it.
 */
#include "platform/widgets/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/game_time.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text/utf8.h"
#include "platform/widgets/ui_system.h"

namespace Jorvane {
namespace {

constexpr float kCaretWidth = 1.5f;
constexpr double kBlinkPeriod = 1.06;

Ref<TextField> focused;

int LengthOf(std::string_view text) {
  return static_cast<int>(DecodeUtf8(text).size());
}

// Without control characters. A single line takes a blank for a line feed.
std::u32string Typeable(std::string_view text, bool multiline) {
  // Carriage returns are dropped, so "a\r\nb" becomes "a b" in a single line.
  std::u32string kept;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c == U'\t' || (c == U'\n' && !multiline)) {
      kept += U' ';
    } else if (c == U'\n' || (c >= U' ' && c != 0x7F)) {
      kept += c;
    }
  }
  return kept;
}

}  // namespace

// The character limit applies here too, and `onValueChanged` is raised if the text differs.
void TextField::SetText(const std::string& text) {
  Replace(0, LengthOf(text_), Typeable(text, multiline));
}

bool TextField::IsFocused() const {
  return focused == this;
}

void TextField::Focus() {
  if (IsFocused() || !CanInteract()) return;
  // The former field goes first, because its `Unfocus` also turns the keyboard off. Done later,
  // that would undo the request below.
  if (focused) focused->Unfocus();
  focused = *this;
  Input::SetKeyboardWanted(true);
  MoveCaret(LengthOf(text_));
}

void TextField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before the event is raised, so a listener that calls `Unfocus` again returns at the
  // check above. The listener gets a copy of the text, which stays the same if it edits the field.
  focused = nullptr;
  Input::SetKeyboardWanted(false);
  if (caretBar_) caretBar_->SetAlpha(0);
  ScrollTo({});
  if (!Object().IsBeingDestroyed()) onEndEdit.Raise(std::string(text_));
}

void TextField::OnPointerClick(const PointerEvent& event) {
  Focus();
  if (IsFocused() && label) MoveCaret(label->CaretAt(event.position));
}

void TextField::DeliverToFocused(const InputEvent& event) {
  TextField* field = focused.Get();
  if (!field) return;
  if (const auto* typed = std::get_if<TextInput>(&event)) field->Type(typed->text);
  if (const auto* key = std::get_if<KeyInput>(&event)) field->Press(*key);

  const auto* touch = std::get_if<TouchInput>(&event);
  if (touch && touch->phase == TouchInput::Phase::Down &&
      PressTargetAt(touch->position) != &field->Object()) {
    field->Unfocus();
  }
}

void TextField::OnCreate() {
  Selectable::OnCreate();
  // As a child of the label, the caret moves along when the label scrolls.
  if (label) caretBar_ = label->Object().AddChild("Caret").Add<Image>(Shape{}, kClear);
  ShowText();
}

void TextField::OnUpdate() {
  if (IsFocused()) CanInteract() ? ShowCaret() : Unfocus();
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  Unfocus();
}

void TextField::Type(std::string_view typed) {
  Replace(caret_, 0, Typeable(typed, multiline));
}

void TextField::Press(KeyInput key) {
  const std::u32string characters = DecodeUtf8(text_);
  switch (key) {
    case KeyInput::Backspace:
      if (caret_ > 0) Replace(caret_ - 1, 1, U"");
      return;
    case KeyInput::Delete:
      return Replace(caret_, 1, U"");
    case KeyInput::Enter:
      return multiline ? Type("\n") : Unfocus();
    case KeyInput::Left:
      return MoveCaret(caret_ - 1);
    case KeyInput::Right:
      return MoveCaret(caret_ + 1);
    case KeyInput::Home:
      // With no line feed before the caret, `rfind` returns `npos`, and adding 1 wraps it to 0. In
      // "ab\ncd" with the caret at 4, the result is 3.
      return MoveCaret(static_cast<int>(characters.substr(0, caret_).rfind(U'\n') + 1));
    case KeyInput::End:
      // The added line feed makes the search succeed on the last line as well, where it gives the
      // text's length.
      return MoveCaret(static_cast<int>((characters + U'\n').find(U'\n', caret_)));
  }
}

// Inserts as much as the limit leaves room for, and puts the caret after it.
void TextField::Replace(int first, int count, std::u32string_view inserted) {
  std::u32string characters = DecodeUtf8(text_).erase(first, count);
  if (characterLimit > 0) {
    // With a limit of 10 and 8 characters left after the erasure, only the first 2 inserted are
    // kept. The lower bound of 0 covers a text already over the limit.
    inserted = inserted.substr(0, std::max<long>(characterLimit - std::ssize(characters), 0));
  }
  const std::string edited = EncodeUtf8(characters.insert(first, inserted));
  const bool changed = std::exchange(text_, edited) != edited;
  ShowText();
  MoveCaret(first + static_cast<int>(inserted.size()));
  if (changed) onValueChanged.Raise(edited);
}

void TextField::MoveCaret(int caret) {
  // Clamping here lets the arrow keys pass a position one beyond either end. The new time restarts
  // the blink, so the caret is lit right after it moves.
  caret_ = std::clamp(caret, 0, LengthOf(text_));
  caretMovedAt_ = Time::Unscaled();
}

void TextField::ShowText() {
  if (label) label->SetText(Label::Escape(text_));
  if (placeholder) placeholder->Object().SetActive(text_.empty());
}

void TextField::ShowCaret() {
  if (!caretBar_) return;
  RectF box = label->CaretBox(caret_);
  box.width = kCaretWidth;
  const bool lit = std::fmod(Time::Unscaled() - caretMovedAt_, kBlinkPeriod) < kBlinkPeriod / 2;
  caretBar_->SetColor(lit ? label->GetColor() : kClear);

  const RectF room = label->Rect().LocalRect();
  caretBar_->Rect().Place(Anchor::BottomLeft, box.Min() - room.Min(), box.Size());

  // As little as keeps the caret in view, and no further than the end of the text needs.
  const RectF end = label->CaretBox(LengthOf(text_));
  const Axis axis = multiline ? Axis::Vertical : Axis::Horizontal;
  // Brings the label back when the text has become shorter. With the right edge at 100 and the
  // text's end at 150, a horizontal scroll of -80 is cut to -51.5, which leaves just enough room
  // for the caret's width.
  Vec2 scroll = multiline
                    ? Vec2{0, std::min(scroll_.y, std::max(room.y - end.y, 0.f))}
                    : Vec2{std::max(scroll_.x, std::min(room.Max().x - end.x - box.width, 0.f)), 0};
  scroll[axis] = std::max(scroll[axis], room.Min()[axis] - box.Min()[axis]);
  // Applied last, so the right or top edge wins if the caret's box is larger than the room.
  scroll[axis] = std::min(scroll[axis], room.Max()[axis] - box.Max()[axis]);
  ScrollTo(scroll);
}

void TextField::ScrollTo(Vec2 scroll) {
  // Moves the label by the difference only, so a scroll of zero restores its original position.
  const Vec2 step = scroll - std::exchange(scroll_, scroll);
  if (label) label->Rect().SetAnchoredPosition(label->Rect().AnchoredPosition() + step);
}

}  // namespace Jorvane
