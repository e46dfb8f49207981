/*
 * Supplies what pictures of cards have in common: the address of a face, the hint's outline, the
 * shadow and the objects that hold them. UICard finds the objects made here by the names
 * "Contents" and "Image", so these must stay in step.
 */
#include "game/table/cards/card_picture.h"

#include "content/bundles/image_ab.h"
#include "platform/widgets/painter.h"
#include "ui/kit/basics.h"

namespace Spades {

using namespace Jorvane;

ABAddress FaceAddress(Card card) {
  return {"cards", card.Alias()};
}

void StyleAsHint(Outline& outline) {
  outline.color = kHintColor;
  outline.distance = {-2, -2};
  outline.SetEnabled(false);
}

void CardShadow::Paint(Painter& painter) const {
  // A wide, faint copy under a tight one reads as a soft edge.
  static constexpr struct {
    Padding spread;
    float alpha;
  } kLayers[] = {{{-3, -2, -0.5f, -4}, 0.07f}, {{-1.5f, -0.75f, 0, -2}, 0.13f}};

  // Read at each painting, so the shadow follows the picture's current sprite; without a sprite
  // nothing is drawn.
  const SpritePtr& sprite = picture->GetSprite();
  if (!sprite) return;
  for (const auto& [spread, alpha] : kLayers) {
    painter.Quad(sprite->texture, Rect().LocalRect().Inset(spread), sprite->region,
                 kBlack.WithAlpha(alpha));
  }
}

SceneObject& AddCardPicture(SceneObject& card, bool withShadow) {
  card.Rect().SetSize(kCardSize);
  SceneObject& contents = kit::Group(card, "Contents");
  ImageAB& picture = kit::Picture(contents, "Image", {}, Image::Mode::Stretched);
  // Sits on the contents, so the shadow flies along with the picture.
  if (withShadow) contents.Add<CardShadow>().picture = picture.imgReference();
  return contents;
}

}  // namespace Spades
