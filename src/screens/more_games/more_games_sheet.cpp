/*
 * Fills a bottom sheet with one card for each eligible app and reports taps on them. Prompt
 * creates the cards from the configuration and then shows the sheet. A tapped card calls the
 * handler it was given, which passes the app's name on to the cross-promotion controller. The
 * templates build the card and the sheet and set the references that these methods rely on.
 */
#include "screens/more_games/more_games_sheet.h"

#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "monetization/cross_promotion/promotion_view.h"
#include "ui/images/dynamic_image.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using namespace kit;

SceneObject& AppCardTemplate(SceneObject& parent) {
  constexpr float kThumbnailSize = 84;
  SceneObject& root = Row(parent, "AppCard", Space::Large, Padding::All(Space::Medium));
  Background(root, Ink::Card, {.radius = Radius::Card});
  auto& card = root.Add<JV_CrossPromoAppCard>();
  card.btn = MakeButton(root);

  SceneObject& frame = Sized(Group(root, "Frame"), {kThumbnailSize, kThumbnailSize});
  // Created before the thumbnail, so it lies behind it, and handed to the picture as its loading
  // animation.
  SceneObject& waiting = Box(frame, "Waiting", Ink::Well, {.radius = Radius::Card}).Object();
  Icon(waiting, "moregames", Ink::Hairline, 36);
  card.img = PromotionPicture(frame, "Thumbnail", kThumbnailSize);
  card.img->loadingAnimation = waiting;

  // The texts take all spare width, which pushes the "open" icon to the right end of the card.
  SceneObject& texts = Grow(Column(root, "Texts", Space::Tiny), Axis::Horizontal);
  card.txtAppName = Text(texts, "Name", "", Type::Heading.Sized(17).OneLine());
  card.txtAppPromo = Text(texts, "Promo", "", Type::Body.Sized(14), Ink::Muted);
  Icon(root, "open", Ink::Primary, 22);
  return root;
}

}  // namespace

void JV_CrossPromoAppCard::Init(const CrossPromotionMoreGameAppConfig& app,
                                std::function<void(const std::string&)> onClicked) {
  // The card keeps its own copy, so the caller's configuration need not live on after Init.
  appConfig = app;
  txtAppName->ForceText(Label::Escape(appConfig.ShortAppName()));
  txtAppPromo->Set(appConfig.LocalizedText());
  // The local file name gets an extension: "chess" is passed on as "chess.dat", together with the
  // address to load from.
  img->Set(appConfig.Thumbnail.LocalFilename + ".dat", appConfig.Thumbnail.URL);
  OnAppClicked = std::move(onClicked);
  btn->onClick.Subscribe(*this, [this] { OnAppClickedAction(); });
}

void JV_CrossPromoAppCard::OnAppClickedAction() const {
  // Passes the full AppName, not the short name shown on the card. The handler is read at the time
  // of the tap, and an empty one makes the tap do nothing.
  if (OnAppClicked) OnAppClicked(appConfig.AppName);
}

void JV_CrossPromotionBottomSheet::Prompt(const CrossPromotionMoreGameConfig& config) {
  // Cards are added and none are removed, so a sheet should be prompted once. With no eligible
  // apps it still opens, but empty.
  for (const auto& app : config.eligibleApps()) CreateAppCard(app);
  bottomSheet->Show();
}

void JV_CrossPromotionBottomSheet::CreateAppCard(const CrossPromotionMoreGameAppConfig& app) {
  Instantiate<JV_CrossPromoAppCard>(appCardTemplate, *appCardsParent)
      .Init(app, OnCrossPromoAppClicked);
}

// Static, so the handler stored in each card holds no pointer to the sheet.
void JV_CrossPromotionBottomSheet::OnCrossPromoAppClicked(const std::string& appName) {
  JV_CrossPromotionController::instance().OnCrossPromotionAppClicked(appName);
}

SceneObject& MoreGamesSheetTemplate(SceneObject& parent) {
  auto [root, window, body] =
      BottomSheet(parent, "MoreGamesSheet", JV_ModalWindowBottomSheetType::MEDIUM);
  window.SetTitle(LocalizationKeyGroup(JV_Localization_Key::JV_MainMenu_MoreGames));
  auto& sheet = root.Add<JV_CrossPromotionBottomSheet>();
  sheet.bottomSheet = window;
  // Only the function is stored here; CreateAppCard instantiates a card from it for each app.
  sheet.appCardTemplate = AppCardTemplate;
  sheet.appCardsParent = ScrollList(body, "Apps");
  return root;
}

}  // namespace Jorvane
