/*
 * Builds the two placeholder pictures from bundled images and text keys. Showing, hiding and
 * placing them is left to the callers, who keep the returned object.
 */
#include "monetization/ads/placeholder_art.h"

#include "ui/kit/kit.h"

namespace Jorvane {

using namespace kit;

SceneObject& BannerPlaceholderArt(SceneObject& parent) {
  SceneObject& row = Row(parent, "BannerPlaceholder", Space::Medium,
                         Padding::Symmetric(Space::Large, 0), Anchor::Center);
  Sized(Picture(row, "Picture", {"maingame", "Placeholder_Banner"}).Object(), {76, 20});
  Text(row, "Motto", "GM_Placeholder_Banner", Type::Caption.OneLine(), Ink::MutedOnDark);
  return row;
}

// Both texts are children of the picture, so JV_LocalMREC can move, scale and switch the whole
// placeholder through the returned object alone.
SceneObject& MrecPlaceholderArt(SceneObject& parent) {
  SceneObject& root = Picture(parent, "MrecPlaceholder", {"maingame", "Placeholder_Mrec"}).Object();
  Text(root, "Title", "GM_Placeholder_Mrec_Title", Type::Heading.Centered().OneLine(), Ink::OnDark)
      .Rect()
      .Place(Anchor::Bottom, {0, 60}, {252, 22});
  Text(root, "Tip", "GM_Placeholder_Mrec_Tip", Type::Caption.Aligned(Anchor::Top).Shrinking(),
       Ink::MutedOnDark)
      .Rect()
      .Place(Anchor::Bottom, {0, 20}, {244, 36});
  return root;
}

}  // namespace Jorvane
