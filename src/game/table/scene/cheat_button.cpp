/*
 * Stacks the button in one group: a background with a border, a row docked to the top for icon and
 * price, and a caption docked to the bottom. The price is read once, while building.
 */
#include "game/table/scene/table_pieces.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

Button& CheatButton(SceneObject& parent, std::string name, std::string_view icon,
                    std::string_view captionKey, Cheat cheat) {
  SceneObject& root = Group(parent, std::move(name));
  Background(root, Ink::Smoke, {.radius = Radius::Control});
  Overlay(root, "Border", Ink::Glass, {.radius = Radius::Control, .stroke = 1});

  SceneObject& top = Row(root, "Top", 2, {}, Anchor::Center);
  top.Rect().Dock(Anchor::Top, 22, {.top = 5});
  Icon(top, icon, Ink::OnDark, 20);
  // A price of zero or less leaves out the gem and the number, so the icon has the row to itself.
  if (const int price = CheatManager::PriceOf(cheat); price > 0) {
    Gap(top, 2);
    GemIcon(top, 12);
    PlainText(top, "Price", Type::Small.Sized(12).Weighted(FontWeight::Bold), Ink::OnDark,
              std::to_string(price));
  }
  Text(root, "Caption", captionKey, Type::Small.Centered().OneLine(), Ink::OnDark)
      .Rect()
      .Dock(Anchor::Bottom, 15, {.left = 3, .right = 3, .bottom = 4});
  return MakeButton(root);
}

}  // namespace Spades
