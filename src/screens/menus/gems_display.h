#pragma once

#include <string>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class Button;
class Image;
class Label;
class VirtualCurrency;

// The gem counter of the top bar. A gain rises into it and a spend drops out of it, half a second
// after the change; the balance follows in mid-animation.
class GemsDisplay : public Component {
 public:
  // The main gem store, with no shortfall to tell of.
  static void OpenStore();

  // It stays hidden while gems are switched off.
  void SetActive(bool active);
  void HandleOnUpdateVC(const VirtualCurrency& vc, int diff);

  void AnimateCredit(int diff);
  void AnimateDebit(int diff);
  void AnimateGemImage();
  void RefrehGemsCount();

  Ref<SceneObject> parent;
  Ref<Button> btnGoToStore;  // optional
  Ref<Label> txtGems;
  Ref<Image> imgGems;
  Ref<Label> txtGemsAnimated;  // its parent has a `Mask`

  float creditTxtAnimDuration = 0.8f;
  float debitTxtAnimDuration = 0.8f;
  float gemImgAnimDuration = 1;
  int gemImgShakeCount = 5;
  float gemImgShakeDeg = 10;
  float gemImgScaleAmount = 1.2f;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowBalance();
  // Returns the height of the lane that the label moves in.
  float ShowChange(std::string text, bool clipped, float duration);

  // Of the currency that changed last.
  std::string shortCode_;
};

// Docks to the right edge of its parent.
SceneObject& GemsDisplayTemplate(SceneObject& parent);

}  // namespace Jorvane
