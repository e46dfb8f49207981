/*
 * Shows or hides the top bar according to the scene, and fills the side menu with its items. Scene
 * changes arrive in OnSceneChanged, which leads to ShowBar or HideBar; the first show also creates
 * the menu items. Most items just forward to a dialog request, whereas the home item depends on
 * the active scene and on a listener set from outside. The template at the end builds the bar and
 * the side menu on separate canvases and links them.
 */
#include "screens/menus/top_menu_bar.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/game_settings.h"
#include "platform/engine/scenes.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/widgets/canvas.h"
#include "screens/menus/gems_display.h"
#include "screens/menus/main_menu.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/dialogs/easter_egg.h"
#include "ui/kit/kit.h"
#include "ui/layout/safe_area.h"
#include "ui/layout/safe_area_edges.h"
#include "ui/layout/screen_metrics.h"

namespace Jorvane {

void TopMenuBar::OnSceneChanged(GameScene scene) {
  switch (scene) {
    case GameScene::Preloader:
    case GameScene::GDPR:
    case GameScene::LoadingScreen:
      HideBar();
      break;
    case GameScene::MainMenu:
    case GameScene::GamePlay:
    case GameScene::EndOfGameScreen:
      ShowBar(/*withControls=*/true);
      break;
    case GameScene::GameplayOnboarding:
    case GameScene::Tutorial:
      // The strip and its logo stay, but the menu button and the gem counter are left out.
      ShowBar(/*withControls=*/false);
      break;
    default:
      // Any other scene leaves the bar exactly as the previous one set it.
      return;
  }
  safeAreaFill->UpdateView();
}

void TopMenuBar::ShowMenu() {
  mainMenu->Show();
}

void TopMenuBar::OnHomeClicked() {
  // On the home screen there is nowhere to go, so the menu just closes and the listener is not
  // called.
  if (Scenes::ActiveName() == EnumName(GameScene::MainMenu)) return mainMenu->Hide();
  // A copy, because a listener that changes the scene is cleared while it runs.
  if (const auto listener = onHomeClickedListener_) listener();
}

void TopMenuBar::OnMoreGamesClicked() {
  DialogCanvasController::RequestMoreGamesDialog();
}

void TopMenuBar::OnCustomizationClicked() {
  DialogCanvasController::RequestCustomizationPrompt();
}

void TopMenuBar::OnGameSettingsClicked() {
  DialogCanvasController::RequestGameSettingsPrompt();
}

void TopMenuBar::OnRulesClicked() {
  DialogCanvasController::RequestRulesDialog();
}

void TopMenuBar::OnGeneralSettingsClicked() {
  DialogCanvasController::RequestSettingsPrompt();
}

void TopMenuBar::OnStatisticsClicked() {
  DialogCanvasController::RequestStatisticsDialog();
}

void TopMenuBar::OnPacksClicked() {
  GemsDisplay::OpenStore();
}

void TopMenuBar::OnShareClicked() {
  DialogCanvasController::ShareApp();
}

void TopMenuBar::OnHelpClicked() {
  DialogCanvasController::SendContactUsEmail();
}

void TopMenuBar::OnAboutUsClicked() {
  DialogCanvasController::RequestAboutUsDialog();
}

void TopMenuBar::OnTermsAndConditionsClicked() {
  sdk::Get<sdk::Device>().OpenUrl(RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_TC_URL));
}

void TopMenuBar::OnAchievementsClicked() {
  DialogCanvasController::RequestAchievementsDialog();
}

float TopMenuBar::GetHeightInPixels() const {
  // Layout height times canvas scale: 48 points at a factor of 3 are 144 pixels.
  return GetHeightInPoints() * Common::GetParentCanvasScaleFactor(Rect());
}

void TopMenuBar::OnCreate() {
  btnLeft->onClick.Subscribe(*this, &TopMenuBar::ShowMenu);
  // HideBar does not touch this button itself, only the parent around it, so it gets its own
  // starting state here.
  btnLeft->Object().SetActive(false);
  HideBar();
}

// Not at creation: the bar of a duplicate dialog canvas never starts.
void TopMenuBar::OnStart() {
  Common::SetTopMenu(Rect());
}

void TopMenuBar::ShowBar(bool withControls) {
  // Built on first show and kept from then on. The home and gem switches are read at that moment,
  // so a later change to them adds or removes no rows.
  if (!menuItemsCreated_) CreateMainMenuItems();
  parent->SetActive(true);
  safeAreaFill->Object().SetActive(true);
  btnLeft->Object().SetActive(withControls);
  // Only a request: the display still stays hidden while gems are switched off.
  gemsDisplay->SetActive(withControls);
}

void TopMenuBar::HideBar() {
  parent->SetActive(false);
  // The fill lies outside the parent object, so it has to be switched off separately.
  safeAreaFill->Object().SetActive(false);
  gemsDisplay->SetActive(false);
}

void TopMenuBar::CreateMainMenuItems() {
  using enum JV_MainMenu_MenuButton_Type;

  appLogoIcon->Set(JV_GameSettings::Get().logoIconAddress);
  if (JorvaneAdapter::HomeEnabled()) {
    // The separator belongs to the home item; without that item the list must not begin with a
    // line.
    mainMenu->AddMenuItem("Home", [this] { OnHomeClicked(); }).AddSeparator();
  }
  // A plain title gives both the text key and the icon name: "MoreGames" leads to
  // "JV_MainMenu_MoreGames" and "icons-moregames". An enum value goes the same way by its name.
  mainMenu->AddMenuItem("MoreGames", OnMoreGamesClicked)
      .AddMenuItem("Customization", OnCustomizationClicked)
      .AddSeparator()
      .AddMenuItem(GameSettings, OnGameSettingsClicked)
      .AddMenuItem("Rules", OnRulesClicked)
      .AddMenuItem(GeneralSettings, OnGeneralSettingsClicked)
      .AddMenuItem(Statistics, OnStatisticsClicked);
  if (JorvaneAdapter::GemEnabled()) mainMenu->AddMenuItem("GemPacks", OnPacksClicked);
  mainMenu->AddSeparator()
      .AddMenuItem("Share", OnShareClicked)
      .AddMenuItem("CustomerHelp", OnHelpClicked)
      .AddMenuItem("About", OnAboutUsClicked);
  // Set last, and checked by ShowBar, so that later scenes do not add the whole list again.
  menuItemsCreated_ = true;
}

namespace {

// Quick taps on the logo open the debug console.
void AddSecretSpot(SceneObject& content) {
  SceneObject& spot = kit::Sized(kit::Group(content, "SecretSpot"), {88, TopMenuBar::kHeight});
  // Nothing is drawn for the player to notice; the image makes the area tappable, and the click
  // area passes each tap on to the gesture.
  spot.Add<Image>().takesHits = true;
  auto& gesture = spot.Add<EasterEgg>();
  gesture.OnEasterEggClicked = DialogCanvasController::OnDebugEasterEggClicked;
  spot.Add<ClickArea>().onClick.Subscribe(gesture, &EasterEgg::OnClick);
}

}  // namespace

SceneObject& TopMenuBarTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& canvas = ScreenCanvas(parent, "TopBar", Layer::TopBar);
  // Created before the safe area, so it lies behind the bar's content. It sits directly on the
  // canvas and takes the bar's rectangle as its target.
  Image& fill = Box(canvas, "Fill", Ink::Primary);
  fill.takesHits = true;
  // The negative bottom offset hangs the shadow below the fill's lower edge, over the screen
  // beneath.
  Overlay(fill.Object(), "Shadow", kBlack.WithAlpha(0.22f), {.bottomTint = kClear})
      .Rect()
      .Dock(Anchor::Bottom, Space::Small, {.bottom = -Space::Small});

  SceneObject& area = Group(canvas, "SafeArea");
  area.Add<SafeArea>().ConformBanner = false;
  SceneObject& root = Group(area, "Bar").Rect().Dock(Anchor::Top, TopMenuBar::kHeight).Object();
  auto& bar = root.Add<TopMenuBar>();
  bar.safeAreaFill = fill.Object().Add<SafeAreaFill>();
  bar.safeAreaFill->canvas = canvas.Get<Canvas>();
  bar.safeAreaFill->target = root.Rect();

  SceneObject& content = Group(root, "Content");
  // Hiding switches off this child and not the root, so the TopMenuBar component stays active and
  // the bar's rectangle keeps its place.
  bar.parent = content;
  bar.btnLeft = IconButton(content, "Menu", "menu", Ink::OnDark);
  bar.btnLeft->Rect().Place(Anchor::Left, {Space::Small, 0}, {kTouchTarget, kTouchTarget});
  bar.appLogoIcon = Picture(content, "Logo");
  Sized(bar.appLogoIcon->Object(), {26, 26});
  AddSecretSpot(content);
  bar.gemsDisplay = GemsDisplayTemplate(content).Require<GemsDisplay>();

  // The side menu gets a canvas of its own beside the bar's, so hiding the bar's content does not
  // switch the menu off.
  bar.mainMenu =
      MainMenuTemplate(ScreenCanvas(parent, "SideMenu", Layer::Menu)).Require<JV_MainMenu>();
  return root;
}

}  // namespace Jorvane
