#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/rules/card.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {
class Graphic;
class Image;
class ImageAB;
}  // namespace Jorvane

namespace Spades {

// A place that shows one card, face up, or nothing. The place stays put; its child "Contents" is
// what flies.
class UICard : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::Graphic> shadow;  // Optional.
  // Set while an undo has put the card back on the table.
  std::optional<Card> cardShowing;

  virtual void ShowCard(Suits suit, Faces face);
  void Clear();
  bool IsCardShowing() const;
  bool IsAnimating() const;

  // Flies to that place, shrinking to its scale, and is cleared there.
  void MoveCardTowardsPlayer(const Jorvane::LayoutRect& targetPosition);
  // Flies home from that place, straightening from `startRotation`.
  void MoveCardTowardsCenterOfTable(const Jorvane::LayoutRect& startPosition, float startRotation,
                                    std::function<void()> callback, float moveDuration);

 protected:
  void OnCreate() override;

 private:
  void SetShown(bool shown);

  Jorvane::Ref<Jorvane::LayoutRect> contents;
  Jorvane::Ref<Jorvane::Image> cardImage;
  Jorvane::Ref<Jorvane::ImageAB> cardImageAB;
};

// A slot of the trick: the card shown last lies on top.
class UITableCard : public UICard {
 public:
  void ShowCard(Suits suit, Faces face) override;
};

// An empty `UITableCard` of `kCardSize`, with a shadow.
Jorvane::SceneObject& TableCardTemplate(Jorvane::SceneObject& parent, std::string name);

}  // namespace Spades
