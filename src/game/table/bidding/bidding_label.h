#pragma once

#include <string>

#include "platform/engine/layout_rect.h"

namespace Jorvane {
class FadeGroup;
class LocalizedText;
}  // namespace Jorvane

namespace Spades {

// The bubble in which a seat calls out its bid.
class UIBiddingLabel : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::LocalizedText> bidText;
  Jorvane::Ref<Jorvane::FadeGroup> fadeGroup;
  // The bubble shrinks into this place when it hides.
  Jorvane::Ref<Jorvane::LayoutRect> fadeOutTowardsTransform;
  Jorvane::Ref<Jorvane::LayoutRect> contents;

  void ShowLabel(const std::string& bid);
  void HideLabel();

 private:
  void StopMoving();
};

}  // namespace Spades
