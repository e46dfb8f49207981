/*
 * Builds the object tree of the home screen and hands its parts to MainMenuController, which later
 * fills them with buttons. Heights are worked out first from the screen and the number of game
 * buttons; then the content column is stacked as headroom, scroll view and tiles. The button
 * templates are passed on as functions and run only when the controller creates a button. The
 * sizes here and the controller's spacing rule depend on each other, so they have to be changed
 * together.
 */
#include "game/home/home_scene.h"

#include <algorithm>

#include "app/adapter/jorvane_adapter.h"
#include "game/home/main_menu_controller.h"
#include "platform/widgets/mask.h"
#include "screens/menus/top_menu_bar.h"
#include "ui/kit/kit.h"
#include "ui/layout/safe_area.h"

namespace Spades {
namespace {

using namespace kit;

constexpr float kGameButtonWidth = 280;
constexpr float kGameButtonSpacing = 22;
constexpr Vec2 kTileSize{104, 88};
constexpr float kTilesHeight = kTileSize.y + Space::Gutter;
constexpr float kTallestLogo = 280;
constexpr float kTaglineHeight = 26;

// The controller spreads the buttons over the scroll view, so the view is made just tall enough to
// keep them together. The logo, whose own area is a quarter of that, rises into the room above.
struct Heights {
  float view;
  float headroom;
  float logo;
};

// Splits the room between the top bar and the tiles. With a room of 600 and a column of 360, the
// view gets 480, a quarter of it (120) being the logo's area. The other 120 lie above the view,
// and the logo may use both parts less a margin.
Heights ShareOutTheScreen() {
  const auto count = static_cast<int>(
      std::ranges::count(JorvaneAdapter::instance().menuSceneButtonsOrder(),
                         JV_MainMenu_ButtonType::GameButton, &JV_MenuButtonEntry::buttonType));
  // SpacingFor divides the spare room by the same count + 3: three buttons have two gaps and a
  // double gap at either end, six in total. The column is thus sized for gaps of exactly
  // kGameButtonSpacing.
  const float column =
      MainMenuController::kGameButtonHeight * count + kGameButtonSpacing * (count + 3);
  const float room =
      ScreenSize().y - UnsafeTop() - TopMenuBar::kHeight - kTilesHeight - UnsafeBottom();

  // The column is only what remains beside the logo's share, hence the division. On a short screen
  // the room is the limit and the controller may have to scroll.
  const float view = std::min(room, column / (1 - MainMenuController::kLogoShare));
  const float logoArea = view * MainMenuController::kLogoShare;
  const float logo = std::min(kTallestLogo, logoArea + room - view - Space::Medium);
  const float rise = std::max(0.f, logo + Space::Medium - logoArea);
  // The headroom lies halfway between the least the logo needs to rise and all that is free. When
  // the logo already fills the free room, the two are equal.
  return {view, (rise + room - view) / 2, logo};
}

// Shows its shape until a skin from the settings replaces it.
LocalizedButton& SkinnedButton(SceneObject& object, Paint paint, float radius) {
  Background(object, paint, {.radius = radius}).SetMode(Image::Mode::Sliced);
  object.Add<SelectableAB>();
  auto& button = object.Add<LocalizedButton>();
  AddTouchFeedback(button);
  return button;
}

// Starts inactive, so a button without a second image shows no empty picture.
void AddOverlayImage(SceneObject& button, float size) {
  SceneObject& image = Sized(Picture(button, "imgSecondary").Object(), {size, size});
  image.SetActive(false);
}

SceneObject& GameButtonTemplate(SceneObject& parent) {
  SceneObject& root =
      Row(parent, "GameButton", Space::Small, {Space::Gutter, Space::Gutter, 0, 3}, Anchor::Center);
  Wishes(root).FixWidth(kGameButtonWidth).FixHeight(MainMenuController::kGameButtonHeight);
  LocalizedButton& button = SkinnedButton(root, kWhite, Shape::kRound);
  AddOverlayImage(root, 28);
  const Font font = Type::Title.Sized(22).Weighted(FontWeight::ExtraBold).Centered().OneLine();
  button.txt = Text(root, "Caption", "", font);
  return root;
}

SceneObject& TileTemplate(SceneObject& parent) {
  SceneObject& root = Column(parent, "Tile", 6, Padding::Symmetric(6, 0));
  root.Require<VerticalLayout>().SetAlignment(Anchor::Center);
  // Tiles may shrink from their preferred width down to a touch target when the row is crowded,
  // but they don't grow.
  Wishes(root)
      .SetWidth({.min = kTouchTarget, .preferred = kTileSize.x, .flexible = 0})
      .FixHeight(kTileSize.y);
  LocalizedButton& button = SkinnedButton(root, Ink::Glass, Radius::Sheet);
  AddOverlayImage(root, 32);
  button.txt =
      Text(root, "Caption", "", Type::Caption.Weighted(FontWeight::SemiBold).Centered().OneLine());
  return root;
}

void AddLogo(MainMenuController& home, SceneObject& list, float height) {
  SceneObject& area = Group(list, "LogoArea");
  home.logoRootObject = Wishes(area);
  home.imgGameLogo = Picture(area, "Logo");
  // Docked to the bottom of its area, just above the tagline. A logo taller than the area
  // therefore overflows upwards into the headroom and not over the buttons.
  home.imgGameLogo->Rect().Dock(Anchor::Bottom, height,
                                {Space::Gutter, Space::Gutter, 0, kTaglineHeight});
  Text(area, "Tagline", "GM_Home_Tagline",
       Type::Body.Weighted(FontWeight::Medium).Tracked(0.04f).Centered().OneLine(),
       Ink::MutedOnDark)
      .Rect()
      .Dock(Anchor::Bottom, kTaglineHeight, {.bottom = 2});
}

void AddScrollView(MainMenuController& home, SceneObject& content, const Heights& heights) {
  // It grows only when the tiles have moved into it and left their room.
  SceneObject& view = Wishes(Group(content, "View")).SetHeight({0, heights.view, 0.001f}).Object();
  // Makes the view itself take touches, also in the gaps between the buttons.
  view.Add<Image>().takesHits = true;
  SceneObject& list = Column(view, "List");
  list.Rect().Dock(Anchor::Top, 0);
  // Makes the list as tall as its contents; FixSpacing compares that height with the view's to
  // decide on scrolling.
  list.Add<SizeFitter>(Axis::Vertical);
  home.scrollView = view.Add<ScrollView>();
  home.scrollView->content = list.Rect();
  // Scrolling stays off until FixSpacing finds that the contents don't fit.
  home.scrollView->SetEnabled(false);

  // heights.logo covers picture and tagline together, so the tagline's part is taken off.
  AddLogo(home, list, heights.logo - kTaglineHeight);
  home.buttonsParentV2 = Column(list, "GameButtons").Get<VerticalLayout>();
  home.buttonsParentV2->SetStretchAcross(false);
  home.buttonsParentV2->SetAlignment(Anchor::Top);
  home.genericMenuButtonTemplateV2 = GameButtonTemplate;

  // A child of the view and not of the list, so the arrow stays in its corner while the list
  // scrolls.
  SceneObject& arrow = Box(view, "More", Ink::Smoke, {.radius = Shape::kRound}).Object();
  arrow.Rect().Place(Anchor::BottomRight, {-Space::Small, Space::Small}, {32, 32});
  Icon(arrow, "down", Ink::OnDark);
  home.scrollingArrowIndication = arrow.Add<FadeGroup>();
}

void AddTiles(MainMenuController& home, SceneObject& content) {
  SceneObject& row =
      Row(content, "Tiles", 10, {Space::Large, Space::Large, 0, Space::Gutter}, Anchor::Bottom);
  // The row takes nearly all the height left over in the column, as its weight of 1 stands against
  // the view's 0.001. Its tiles are aligned to the bottom, so the extra room appears above them.
  home.secondaryButtonsRootObject = Wishes(row).SetHeight({kTilesHeight, kTilesHeight, 1});
  home.secondaryButtonsParentV2 = row.Get<HorizontalLayout>();
  home.promoButtonTemplateV2 = TileTemplate;
}

}  // namespace

SceneObject& HomeSceneTemplate(SceneObject& parent) {
  SceneObject& root = ScreenCanvas(parent, "Home", Layer::Scene);
  auto& home = root.Add<MainMenuController>();
  home.imgBackground = Picture(root, "Background", {}, Image::Mode::Covering);

  SceneObject& content = Column(root, "Content");
  auto& safeArea = content.Add<SafeArea>();
  // Matches ShareOutTheScreen, which subtracts the top bar but no banner.
  safeArea.ConformTopMenu = true;
  safeArea.ConformBanner = false;
  // The mask is on the content and not on the view, where it would cut off a logo that rises above
  // the view.
  content.Add<Mask>();
  home.contentParent = content.Add<FadeGroup>();

  const Heights heights = ShareOutTheScreen();
  Gap(content, heights.headroom);
  AddScrollView(home, content, heights);
  AddTiles(home, content);
  return root;
}

}  // namespace Spades
