/*
 * Pieces shared by the sheets and the score bar: each team's colour and name, the price on a
 * restart button, and the green felt. Team 0 is "us"; any other number counts as "them".
 */
#include "game/sheets/sheet_pieces.h"

#include "game/flow/cheat_manager.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;

kit::Paint TeamPaint(int team) {
  return team == 0 ? JV_Color::tertiary : JV_Color::secondary;
}

const char* TeamNameKey(int team) {
  return team == 0 ? "GM_Score_Us" : "GM_Score_Them";
}

LocalizedButton& WithRestartPrice(LocalizedButton& button, kit::Paint paint) {
  // A price of zero or less adds neither gem nor number, and the button keeps its plain caption.
  if (const int price = CheatManager::PriceOf(Cheat::Restart); price > 0) {
    kit::GemIcon(button.Object());
    kit::PlainText(button.Object(), "Price", kit::Type::Heading, paint, std::to_string(price));
  }
  return button;
}

SceneObject& Felt(SceneObject& parent, float height) {
  Image& felt = kit::Box(parent, "Felt", Color::Hex(0x1F8A5B),
                         {.radius = kit::Radius::Card, .bottomTint = Color::Hex(0x9FA8A8)});
  return kit::Wishes(felt.Object()).FixHeight(height).Object();
}

}  // namespace Spades
