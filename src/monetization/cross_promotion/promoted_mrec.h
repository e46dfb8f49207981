#pragma once

#include "monetization/cross_promotion/rotation.h"
#include "platform/engine/task.h"

namespace Jorvane {

class LocalizedText;

class JV_CrossPromotionMrec : public PromotionView {
 public:
  void SetupMrec(const CrossPromotionAppMrecConfig& app);
  void SetupMrec(const CrossPromotionFeatureMrecConfig& feature);

  Ref<Image> ButtonBackground;
  Ref<LocalizedText> ButtonText;
  Ref<JV_DynamicImage> ButtonIcon;
  Ref<JV_DynamicImage> AppIcon;
  // These two are optional.
  Ref<LocalizedText> Message;
  Ref<LocalizedText> Title;

 private:
  void SetupLook(const CrossPromotionMrecConfig& config);
  // This app's own picture of the feature from cloud storage, or else the framework's.
  Task<> LoadFeatureIcon(std::string word);
  // Not the view's own routine, which would stop with it: the lookup is awaited to its end, so
  // that its failure is handled even when the view has gone meanwhile.
  static Task<> LoadFeatureIconInto(Ref<JV_DynamicImage> icon, std::string word);
};

class JV_CrossPromotionMrecController final
    : public PromotionRotation<JV_CrossPromotionMrecController, PromotedMrec> {
 public:
  // In canvas units from the top centre.
  void Show(Vec2 position);
  // In pixels: the centre across of the ad's slot, and its top edge down from the screen's.
  void Show(int bannerHorizontalCenter, int yPosition);

  Template mrecAppTemplate;
  Template mrecFeatureTemplate;

 private:
  std::vector<PromotedMrec> Items() const override;
  int Duration() const override;
  PromotionView& CreateView(const PromotedMrec& item) override;

  Vec2 mrecPosition_;
};

// The controller, on the canvas of the MREC's slot.
SceneObject& PromotedMrecsTemplate(SceneObject& canvas);

}  // namespace Jorvane
