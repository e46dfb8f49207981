#pragma once

#include <string>
#include <string_view>

#include "game/flow/cheat_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/selectable.h"

// The parts of the table scene. Unless it says otherwise, each takes a parent as large as the
// table and places itself by the plan.

namespace Spades {

class BidManager;
class UIBreakCardIllustration;
class UIManager;

// The layers that the seats share, back to front.
struct SeatLayers {
  Jorvane::SceneObject& highlights;
  Jorvane::SceneObject& piles;
  Jorvane::SceneObject& trick;
  Jorvane::SceneObject& seats;
};

// Adds a seat with its slot in the trick. The computer's seats get their cards too.
void AddSeat(UIManager& table, const SeatLayers& layers, int seat);
// Gives the human's seat its cards, under `table.playerHandParent`.
void AddHumansHand(UIManager& table);
void AddPlayArea(Jorvane::SceneObject& parent);
void AddDoubleTapNotice(UIManager& table, Jorvane::SceneObject& parent);

BidManager& AddBidding(Jorvane::SceneObject& parent);

// Fills its parent, whatever its size.
UIBreakCardIllustration& AddSpadesBroken(Jorvane::SceneObject& parent);

// A button with an icon, a caption and the cheat's price, for the caller to place and bind.
Jorvane::Button& CheatButton(Jorvane::SceneObject& parent, std::string name, std::string_view icon,
                             std::string_view captionKey, Cheat cheat);

}  // namespace Spades
