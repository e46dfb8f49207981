/*
 * Builds the notice for broken spades: a dark veil that holds a picture and a banner on a stage of
 * their own. All of it hangs under one fade group, which the returned illustration drives, and its
 * `onShown` event starts the sound and the picture's tweens.
 */
#include "content/audio/sound_effects.h"
#include "game/table/break_card_illustration.h"
#include "game/table/scene/table_pieces.h"
#include "game/table/scene/table_plan.h"
#include "platform/engine/tween.h"
#include "platform/widgets/fade_group.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

UIBreakCardIllustration& AddSpadesBroken(SceneObject& parent) {
  Image& veil = Box(parent, "SpadesBroken", Color::Hex(0x120A24, 0.62f));
  veil.takesHits = true;
  SceneObject& root = veil.Object();
  auto& illustration = root.Add<UIBreakCardIllustration>();
  illustration.breakSpades = root.Add<FadeGroup>(0.f);
  // At first the group is transparent and lets hits through, although the veil's image takes them,
  // so the table below can still be tapped.
  illustration.breakSpades->blocksHits = false;

  SceneObject& stage = root.AddChild("Stage").Add<TableStage>().Object();
  LayoutRect& picture = Picture(stage, "Picture", {"maingame", "SpadesBroken"}).Rect();
  picture.Place(Anchor::Center, {0, 56}, {200, 200});
  SceneObject& banner = stage.AddChild("Banner");
  banner.Rect().Place(Anchor::Center, {0, -72}, {280, 52});
  RaisedFace(banner, Ink::Primary, {.radius = Shape::kRound}, 8);
  Overlay(banner, "Border", Ink::Gold, {.radius = Shape::kRound, .stroke = 2});
  const Font font = Type::Display.Sized(24).Centered().OneLine();
  Text(banner, "Text", "GM_Gameplay_Label_SpadesBroken", font, Ink::OnDark)
      .Rect()
      .Fill(Padding::Symmetric(Space::Gutter, 0));

  illustration.onShown.Subscribe(illustration, [&picture] {
    PlaySound(SoundEffect::SpadesBroken);
    // Scale and rotation are set back to 0.4 and 0 at each showing, so a repeat starts from the
    // same pose as the first.
    tween::Scale(picture.SetScale(0.4f), 1, 0.35f).Eased(Ease::OutBack).Unscaled();
    tween::Rotate(picture.SetRotation(0), 7, 0.5f).Eased(Ease::Shake).Delayed(0.15f).Unscaled();
  });
  return illustration;
}

}  // namespace Spades
