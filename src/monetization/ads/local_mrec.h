#pragma once

#include "core/services/scene_singleton.h"

namespace Jorvane {

class Canvas;

// Stands in the MREC's slot whenever no network ad covers it. A position is in dp right of the
// screen's middle, and pixels below its top.
class JV_LocalMREC : public SoftSceneSingleton<JV_LocalMREC> {
 public:
  // Cross-promotion where that is the fallback, else the static picture.
  void Show(int bannerHorizontalCenter, int yPosition);
  void ShowCrossPromotion(int bannerHorizontalCenter, int yPosition);
  void ShowStatic(int bannerHorizontalCenter, int yPosition);
  void Hide();

  // Keeps the position in canvas units, from the top centre.
  void RefreshMrecPosition(int bannerHorizontalCenter, int yPosition);

  Ref<Canvas> canvas;
  Ref<SceneObject> imgMrec;
  Vec2 mrecPosition;

 private:
  void FixDimensions();
};

SceneObject& LocalMrecTemplate(SceneObject& parent);

}  // namespace Jorvane
