#pragma once

#include <optional>

#include "core/settings/color_roles.h"
#include "platform/widgets/label.h"

// The measures, type and colours that every screen shares. Lengths are points.

namespace Jorvane::kit {

namespace Space {
inline constexpr float Tiny = 4, Small = 8, Medium = 12, Large = 16, Gutter = 20, Wide = 28;
}

namespace Radius {
inline constexpr float Control = 12, Card = 16, Sheet = 24;
}

inline constexpr float kTouchTarget = 44;
inline constexpr float kButtonHeight = 52;

// The sorting orders of the root canvases, back to front. The debug console lies under the prompts,
// so that its own questions show over it.
namespace Layer {
inline constexpr int Scene = 0, Banner = 100, TopBar = 200, SceneWindows = 300, Menu = 400,
                     Sheets = 500, Store = 600, Debug = 650, Prompts = 700, Ads = 800,
                     Spinner = 900, Toast = 1100;
}

// A text style that can be adjusted where it is used: `Type::Body.Centered()`.
struct Font : TextStyle {
  constexpr Font Aligned(Vec2 anchor) const { return With(&TextStyle::alignment, anchor); }
  constexpr Font Centered() const { return Aligned(Anchor::Center); }
  constexpr Font Sized(float points) const { return With(&TextStyle::size, points); }
  constexpr Font Weighted(FontWeight heavy) const { return With(&TextStyle::weight, heavy); }
  constexpr Font Tracked(float extra) const { return With(&TextStyle::tracking, extra); }
  // Shrinks to fit a rectangle of fixed size.
  constexpr Font Shrinking() const { return With(&TextStyle::minSize, size * 0.6f); }
  // Shrinks rather than wraps, as a caption must in a language with long words.
  constexpr Font OneLine() const { return Shrinking().With(&TextStyle::wraps, false); }

 private:
  template <typename T>
  constexpr Font With(T TextStyle::* member, T value) const {
    Font font = *this;
    font.*member = value;
    return font;
  }
};

namespace Type {
inline constexpr Font Display{{.size = 32, .weight = FontWeight::ExtraBold}};
inline constexpr Font Title{{.size = 20, .weight = FontWeight::Bold}};
inline constexpr Font Heading{{.size = 16, .weight = FontWeight::SemiBold}};
inline constexpr Font Body{{.size = 15}};
inline constexpr Font Caption{{.size = 13, .weight = FontWeight::Medium}};
inline constexpr Font Small{{.size = 11, .weight = FontWeight::SemiBold}};
}  // namespace Type

// A colour: a role of the palette, or a plain one.
struct Paint {
  constexpr Paint(JV_Color role, JV_ColorVariant variant = JV_ColorVariant::variant_100)
      : role(role), variant(variant) {}
  constexpr Paint(Color color) : tint(color) {}

  constexpr Paint Faded(float opacity) const {
    Paint paint = *this;
    paint.tint.a *= opacity;
    return paint;
  }
  Color Resolve() const;

  std::optional<JV_Color> role;
  JV_ColorVariant variant = JV_ColorVariant::variant_100;
  // Multiplied into the role's colour, if there is a role.
  Color tint = kWhite;
};

namespace Ink {
// On a light surface.
inline constexpr Paint Text{JV_Color::textBlack};
inline constexpr Paint Muted{JV_Color::textTitle};
inline constexpr Paint Primary{JV_Color::primary};
inline constexpr Paint PrimarySoft = Primary.Faded(0.12f);
inline constexpr Paint Surface{JV_Color::pwkWhite};
inline constexpr Paint Card{kWhite};
inline constexpr Paint Well = Text.Faded(0.06f);
inline constexpr Paint Hairline = Text.Faded(0.1f);
inline constexpr Paint Danger{Color::Hex(0xD6243A)};
inline constexpr Paint Gold{Color::Hex(0xF5B82E)};
// On the table, the home screen and the top bar.
inline constexpr Paint OnDark{kWhite};
inline constexpr Paint MutedOnDark = OnDark.Faded(0.72f);
inline constexpr Paint Glass = OnDark.Faded(0.14f);
inline constexpr Paint Smoke{kBlack.WithAlpha(0.3f)};
// Behind a window.
inline constexpr Paint Backdrop{JV_Color::trasnparentBlackTint};
}  // namespace Ink

}  // namespace Jorvane::kit
