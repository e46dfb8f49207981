/*
 * Holds what banner and MREC views share: fading in and out, filling pictures and colours, and
 * connecting the button to the cross-promotion controller. A single tween member serves both
 * fades, so a new fade must first end the old one.
 */
#include "monetization/cross_promotion/promotion_view.h"

#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "platform/formats/strings.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/images/dynamic_image.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

constexpr char kBundle[] = "jorvane";

}  // namespace

void PromotionView::Show(bool destroyPrevious) {
  // When a view is being replaced, the delay equals the other's fade, so the two follow each
  // other: at 0.25 seconds each, the change takes half a second.
  anim_ = tween::Fade(Object().Require<FadeGroup>(), 1, fadeDuration)
              .Delayed(destroyPrevious ? fadeDuration : 0);
}

void PromotionView::HideAndDestroy(bool fadeOut) {
  // Cancelled before either way out, so that neither an unfinished fade-in nor an earlier
  // fade-out's callback acts on an object that is going away.
  anim_.Cancel();
  if (!fadeOut) return Object().DestroyNow();
  auto& group = Object().Require<FadeGroup>();
  // A view that is fading out no longer blocks taps.
  group.blocksHits = false;
  anim_ = tween::Fade(group, 0, fadeDuration).OnComplete([this] { Object().Destroy(); });
}

std::string PromotionView::FeatureWord(CrossPromotionFeature feature) {
  const std::string name = EnumName(feature);
  // Keeps the first letter and lowers the rest, so CUSTOMIZE becomes "Customize".
  return name.front() + ToLower(name.substr(1));
}

void PromotionView::ShowPicture(JV_DynamicImage& image, const std::string& alias) {
  image.Set({kBundle, alias});
}

void PromotionView::ShowPicture(JV_DynamicImage& image, const std::string& alias,
                                const RemoteImage& web) {
  image.Set({kBundle, alias}, web.LocalFilename + ".dat", web.URL);
}

void PromotionView::Tint(Image& image, const std::string& color) {
  if (const auto parsed = Color::Parse(color)) kit::SetPaint(image, *parsed);
}

void PromotionView::LeadTo(std::string appName) {
  // Each call adds a handler to the button, so a view is to be set up once. The handler owns its
  // copy of the name and doesn't depend on the config.
  Object().GetInChildren<Button>()->onClick.Subscribe([appName = std::move(appName)] {
    JV_CrossPromotionController::instance().OnCrossPromotionAppClicked(appName);
  });
}

void PromotionView::LeadTo(CrossPromotionFeature feature) {
  Object().GetInChildren<Button>()->onClick.Subscribe([feature] {
    JV_CrossPromotionController::instance().OnCrossPromotionFeatureClicked(feature);
  });
}

JV_DynamicImage& PromotionPicture(SceneObject& parent, std::string name, float size) {
  SceneObject& picture = kit::Sized(kit::Picture(parent, std::move(name)).Object(), {size, size});
  picture.Add<ImageFromWeb>();
  return picture.Add<JV_DynamicImage>();
}

}  // namespace Jorvane
