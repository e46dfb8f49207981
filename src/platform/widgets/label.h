#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/font_source.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"

namespace Jorvane {

struct TextLayout;

struct TextStyle {
  // In canvas units.
  float size = 16;
  FontWeight weight = FontWeight::Regular;
  // Where the text sits in the rectangle; an `Anchor`.
  Vec2 alignment = Anchor::Left;
  bool wraps = true;
  // When above 0, the text shrinks as far as this to fit its rectangle.
  float minSize = 0;
  // Extra room between letters, as a fraction of the size.
  float tracking = 0;
  Padding margins;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Rich text: <b>, <u>, <sub>, <color=#RRGGBB[AA]>, <size=18> or <size=80%>, <link="id">, each with
// its closing tag, and <br>. Anything else, and anything broken, is shown as it stands.
class Label : public Graphic, public LayoutSource {
 public:
  // Markup that shows `text` as it stands: for a name or a message from outside.
  static std::string Escape(std::string_view text);

  explicit Label(TextStyle style = {}, std::string text = "");
  ~Label() override;

  const std::string& Text() const { return text_; }
  void SetText(std::string markup);
  // Without its markup.
  std::string ShownText() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetMargins(Padding margins);

  // The id of the link under a point of the screen.
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;
  // Whether the text needs more room than its rectangle has, even after shrinking.
  bool Overflows() const;
  // The size at which the text would be shown in its rectangle in `style`, after shrinking as far
  // as that style allows: for labels that must share one size.
  float FittedSize(const TextStyle& style) const;

  // For a text field. A caret is a count of shown characters; its box has no width, and is in the
  // object's own coordinates.
  RectF CaretBox(int caret) const;
  int CaretAt(Vec2 worldPoint) const;

  void Paint(Painter& painter) const override;
  SizeWishes Measure(Axis axis) const override;

 private:
  struct Cache;

  void Parse();
  RectF Room() const;
  const TextLayout& ShownLayout() const;
  // Where the layout's (0, 0) lies, in the object's own coordinates, for a line of that width.
  Vec2 LineOrigin(float lineWidth) const;

  TextStyle style_;
  std::string text_;
  std::unique_ptr<Cache> cache_;
};

}  // namespace Jorvane
