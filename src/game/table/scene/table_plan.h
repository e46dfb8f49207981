#pragma once

#include <array>

#include "game/rules/seat.h"
#include "platform/engine/scene_object.h"

// Where everything lies on the table. The plan is drawn for the smallest table, which is what a
// small phone has left between the top bar and the banner:
//
//            score bar
//   tools      North      tools
//   West                   East
//            the trick              or the bid dialog
//   cheats     South     cheats     or its hint and redeal
//         the human's hand
//
// A larger screen first magnifies the table, and then spreads it out.

namespace Spades {

inline constexpr Jorvane::Vec2 kSmallestTable{360, 534};

struct Spot {
  // Across: a share of the table's width, and a distance from there.
  float share;
  float x;
  // Up: the height on the smallest table, and the share of any further height that is added to it.
  float y;
  float rise;

  constexpr Spot operator+(Jorvane::Vec2 offset) const {
    return {share, x + offset.x, y + offset.y, rise};
  }
};

namespace Plan {

inline constexpr float kAvatarSize = 52;
inline constexpr float kButtonRowHeight = 46;

inline constexpr Spot kHand{0.5f, 0, 52, 0.1f};
inline constexpr Spot kButtonRow{0.5f, 0, 159, 0.16f};
inline constexpr Spot kTrick{0.5f, 0, 292, 0.52f};
// The dialog's bottom edge. Its top stays below the side seats' tags.
inline constexpr Spot kBidDialog{0.5f, 0, 192, 0.3f};
inline constexpr Spot kTools{0, 0, 456, 1};

inline constexpr std::array<Spot, kSeats> kAvatars{kButtonRow + Jorvane::Vec2{0, 7},
                                                   {0.25f, -52, 392, 0.45f},
                                                   {0.5f, 0, 432, 0.9f},
                                                   {0.75f, 52, 392, 0.45f}};
// From the middle of the trick.
inline constexpr std::array<Jorvane::Vec2, kSeats> kSlots{{{0, -50}, {-74, 0}, {0, 50}, {74, 0}}};

}  // namespace Plan

// Centres `object` on the spot. Its parent must be as large as the table.
Jorvane::SceneObject& Put(Jorvane::SceneObject& object, Spot spot, Jorvane::Vec2 size = {});
// The same for a band as wide as the table.
Jorvane::SceneObject& PutBand(Jorvane::SceneObject& object, Spot spot, float height,
                              float sideMargin = 0);

// Makes its object the table: it fills its parent, magnified as far as the plan allows.
class TableStage : public Jorvane::Component {
 protected:
  void OnStart() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace Spades
