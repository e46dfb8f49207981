/*
 * Builds the MREC that promotes an app or a feature, and the rotation that shows such MRECs at a
 * given position. Show stores the position and moves to the next item; CreateView then
 * instantiates the template, places it and fills it from the item's config. An app brings the
 * addresses of its pictures along, while a feature's large picture is first looked up in cloud
 * storage, with a bundled one to fall back on.
 */
#include "monetization/cross_promotion/promoted_mrec.h"

#include "core/common/locale.h"
#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "platform/sdk/appodeal.h"
#include "platform/sdk/device.h"
#include "platform/sdk/firebase_storage.h"
#include "platform/sdk/registry.h"
#include "ui/images/dynamic_image.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

constexpr char kIconPlaceholder[] = "icons-PwkLogo-Sq";

// It is laid out in dp, which on a tablet are smaller than the canvas's points.
SceneObject& MrecTemplate(SceneObject& parent) {
  using namespace kit;
  // The scale turns dp into pixels and then pixels into canvas points: at 2 pixels per dp and a
  // canvas scale factor of 4, the view is drawn at half size.
  SceneObject& root = parent.AddChild("PromotedMrec");
  root.Rect()
      .Place(Anchor::Top, {}, sdk::Appodeal::kMrecSize)
      .SetScale(DPIManager::DPI_Ratio() / ScaleFactorManager::scaleFactor());
  root.Add<FadeGroup>(0.f);
  auto& mrec = root.Add<JV_CrossPromotionMrec>();
  RaisedFace(root, Ink::Card, {.radius = Radius::Card}).takesHits = true;

  mrec.AppIcon = PromotionPicture(root, "AppIcon", 80);
  // The parts are stacked by fixed distances from the top edge: the picture takes 18 to 98, the
  // title 106 to 132 and the message 136 to 176. Changing one height means moving the parts below
  // it.
  mrec.AppIcon->Rect().Place(Anchor::Top, {0, -18}, {80, 80});
  mrec.Title = Text(root, "Title", "", Type::Title.Centered().OneLine());
  mrec.Title->Rect().Place(Anchor::Top, {0, -106}, {268, 26});
  mrec.Message =
      Text(root, "Message", "", Type::Body.Sized(14).Aligned(Anchor::Top).Shrinking(), Ink::Muted);
  mrec.Message->Rect().Place(Anchor::Top, {0, -136}, {260, 40});

  SceneObject& button = Row(root, "Promotion", Space::Small, {}, Anchor::Center);
  button.Rect().Place(Anchor::Bottom, {0, Space::Large}, {268, 48});
  mrec.ButtonBackground = Background(button, Ink::Primary, {.radius = Shape::kRound});
  MakeButton(button);
  mrec.ButtonIcon = PromotionPicture(button, "Icon", 22);
  // This caption stays for promoted apps, whose setup sets no button text; a feature's setup
  // replaces it.
  mrec.ButtonText =
      Text(button, "Caption", "JV_Cta_Mrec_Btn_App", Type::Heading.OneLine(), Ink::OnDark);
  return root;
}

}  // namespace

void JV_CrossPromotionMrec::SetupMrec(const CrossPromotionAppMrecConfig& app) {
  SetupLook(app);
  ShowPicture(*ButtonIcon, "CtaPwkMrec_Btn_PlaceHolder", app.ButtonIcon);
  ShowPicture(*AppIcon, kIconPlaceholder, app.Icon);
  LeadTo(app.AppName);
}

void JV_CrossPromotionMrec::SetupMrec(const CrossPromotionFeatureMrecConfig& feature) {
  const std::string word = FeatureWord(feature.Feature);
  SetupLook(feature);
  ShowPicture(*ButtonIcon, "CtaPwkMrec_Btn_Icon_" + word);
  // The result is not awaited, so the rest of the setup goes on while the lookup runs. The word is
  // passed as a copy because the caption below still needs it.
  LoadFeatureIcon(word);
  ButtonText->Set("JV_Cta_Mrec_Btn_" + word);
  LeadTo(feature.Feature);
}

void JV_CrossPromotionMrec::SetupLook(const CrossPromotionMrecConfig& config) {
  Tint(*ButtonBackground, config.ButtonColor);
  if (Title) Title->Set(config.Title);
  if (Message) Message->Set(config.Message);
}

Task<> JV_CrossPromotionMrec::LoadFeatureIconInto(Ref<JV_DynamicImage> icon, std::string word) {
  const std::string& product = sdk::Get<sdk::Device>().Facts().productName;
  const std::string alias = "CtaPwkMrec_Icon_" + word;
  // The file name joins the feature's alias and a short form of the product name. For the word
  // "Share" the path starts with "CrossPromotion/CtaPwkMrec_Icon_Share_" and ends in ".png".
  const std::string file = alias + "_" + ShortNameOf(Common::DeviceLocale().ToTitleCase(product));
  try {
    const std::string url =
        co_await sdk::Get<sdk::FirebaseStorage>().GetDownloadUrl("CrossPromotion/" + file + ".png");
    // The view may have been destroyed during the wait, so the reference is tested again before
    // use, here and in the handler.
    if (icon) ShowPicture(*icon, kIconPlaceholder, {file, url});
  } catch (const std::exception&) {
    if (icon) ShowPicture(*icon, alias);
  }
}

Task<> JV_CrossPromotionMrec::LoadFeatureIcon(std::string word) {
  return LoadFeatureIconInto(AppIcon, std::move(word));
}

void JV_CrossPromotionMrecController::Show(Vec2 position) {
  // Stored before ShowNext, because CreateView reads it. Timed refreshes use the same position
  // until the next Show.
  mrecPosition_ = position;
  ShowNext();
}

void JV_CrossPromotionMrecController::Show(int bannerHorizontalCenter, int yPosition) {
  const float scale = ScaleFactorManager::scaleFactor();
  Show(Vec2{DPIManager::DPI_Ratio() * static_cast<float>(bannerHorizontalCenter) / scale,
            -static_cast<float>(yPosition) / scale});
}

std::vector<PromotedMrec> JV_CrossPromotionMrecController::Items() const {
  return JV_CrossPromotionController::instance().CrossPromotionMRECs();
}

int JV_CrossPromotionMrecController::Duration() const {
  return JV_CrossPromotionController::instance().adsConfig.MrecDuration;
}

PromotionView& JV_CrossPromotionMrecController::CreateView(const PromotedMrec& item) {
  const bool isFeature = std::holds_alternative<CrossPromotionFeatureMrecConfig>(item);
  auto& mrec = Instantiate<JV_CrossPromotionMrec>(isFeature ? mrecFeatureTemplate : mrecAppTemplate,
                                                  Object());
  // Replaces the position from the template but leaves its scale, so the size in dp is kept.
  mrec.Rect().SetAnchoredPosition(mrecPosition_);
  std::visit([&](const auto& config) { mrec.SetupMrec(config); }, item);
  return mrec;
}

SceneObject& PromotedMrecsTemplate(SceneObject& canvas) {
  SceneObject& root = kit::Group(canvas, "PromotedMrecs");
  auto& controller = root.Add<JV_CrossPromotionMrecController>();
  controller.mrecAppTemplate = controller.mrecFeatureTemplate = MrecTemplate;
  return root;
}

}  // namespace Jorvane
