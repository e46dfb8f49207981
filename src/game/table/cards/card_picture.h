#pragma once

#include "core/settings/ab_address.h"
#include "game/rules/card.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"

namespace Spades {

inline constexpr Jorvane::Vec2 kCardSize{70, 98};
inline constexpr float kCardCornerRadius = 6;
// Marks a card or a bid that a hint recommends.
inline constexpr Jorvane::Color kHintColor = Jorvane::Color::Hex(0xA550D8);

Jorvane::ABAddress FaceAddress(Card card);

// Gives an outline the look of a hint, switched off.
void StyleAsHint(Jorvane::Outline& outline);

// The shadow of a card's picture. It is drawn with the picture's own sprite, so that a whole hand
// of cards and their shadows is still one batch.
class CardShadow : public Jorvane::Graphic {
 public:
  Jorvane::Ref<Jorvane::Image> picture;

  void Paint(Jorvane::Painter& painter) const override;
};

// Makes `card` the size of a card and gives it the child "Contents", whose child "Image" shows a
// sprite from a bundle. Returns the contents.
Jorvane::SceneObject& AddCardPicture(Jorvane::SceneObject& card, bool withShadow);

}  // namespace Spades
