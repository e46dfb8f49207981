/*
 * Builds the banner that promotes an app or a feature, and the rotation that shows such banners in
 * the ad's slot. The rotation takes its items and duration from the cross-promotion controller and
 * calls CreateView for each item it shows. That instantiates the template, whose parts the banner
 * then fills from the item's config.
 */
#include "monetization/cross_promotion/promoted_banner.h"

#include "core/screen/display.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "ui/images/dynamic_image.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

SceneObject& BannerTemplate(SceneObject& parent) {
  using namespace kit;
  // A height of exactly 50 dp still gets the low layout, with a 34 point picture and no padding
  // above or below; anything higher gets the card with a picture of 48.
  const bool isTall = Common::GetBannerExpectedHeightInDp() > 50;
  SceneObject& root = Group(parent, "PromotedBanner");
  // Starts fully transparent, because the view's Show fades it in to 1.
  root.Add<FadeGroup>(0.f);
  auto& banner = root.Add<JV_CrossPromotionBanner>();

  SceneObject& row = Row(root, "Promotion", Space::Medium, Padding::Symmetric(Space::Large, 0));
  row.Rect().Fill(Padding::All(isTall ? Space::Small : 0));
  banner.Background = Background(row, Ink::Primary, {.radius = isTall ? Radius::Card : 0});
  MakeButton(row);
  banner.Icon = PromotionPicture(row, "Icon", isTall ? 48 : 34);
  banner.Title = Text(row, "Title", "", Type::Heading.Sized(isTall ? 17 : 15), Ink::OnDark);
  Grow(banner.Title->Object(), Axis::Horizontal);
  Icon(row, "right", Ink::MutedOnDark);
  return root;
}

}  // namespace

void JV_CrossPromotionBanner::SetupBanner(const CrossPromotionAppBannerConfig& app) {
  SetupLook(app);
  ShowPicture(*Icon, "CtaPwkBanner_Btn_PlaceHolder", app.Icon);
  LeadTo(app.AppName);
}

void JV_CrossPromotionBanner::SetupBanner(const CrossPromotionFeatureBannerConfig& feature) {
  SetupLook(feature);
  ShowPicture(*Icon, "CtaPwkBanner_Btn_Icon_" + FeatureWord(feature.Feature));
  LeadTo(feature.Feature);
}

void JV_CrossPromotionBanner::SetupLook(const CrossPromotionBannerConfig& config) {
  Tint(*Background, config.Color);
  Title->Set(config.Title);
}

std::vector<PromotedBanner> JV_CrossPromotionBannerController::Items() const {
  return JV_CrossPromotionController::instance().CrossPromotionBanners();
}

int JV_CrossPromotionBannerController::Duration() const {
  return JV_CrossPromotionController::instance().adsConfig.BannerDuration;
}

PromotionView& JV_CrossPromotionBannerController::CreateView(const PromotedBanner& item) {
  auto& banner = Instantiate<JV_CrossPromotionBanner>(bannerTemplate, Object());
  // The variant's type selects the SetupBanner overload, so a new kind of item needs an overload
  // of its own to compile.
  std::visit([&](const auto& config) { banner.SetupBanner(config); }, item);
  return banner;
}

SceneObject& PromotedBannersTemplate(SceneObject& slot) {
  SceneObject& root = kit::Group(slot, "PromotedBanners");
  root.Add<JV_CrossPromotionBannerController>().bannerTemplate = BannerTemplate;
  return root;
}

}  // namespace Jorvane
