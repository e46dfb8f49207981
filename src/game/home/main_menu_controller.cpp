/*
 * Fills the home screen with the buttons listed by the adapter, spaces them and carries out their
 * clicks. OnCreate makes the buttons while the content is transparent, then FixSpacing arranges
 * them at the end of the frame, once their number is known. If they don't fit, the tiles and logo
 * are rearranged inside the scroll view, and only then can it scroll. While it does, OnUpdate
 * shows or hides the arrow according to the position. The objects used here must have been
 * assigned by the scene's template beforehand.
 */
#include "game/home/main_menu_controller.h"

#include <cmath>
#include <stdexcept>

#include "app/adapter/jorvane_adapter.h"
#include "content/bundles/image_ab.h"
#include "content/localization/localized_button.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "platform/engine/waits.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Spades {
namespace {

using Link = JV_MainMenu_MenuButton_Type;
using Promo = JV_MainMenu_PromoButton_Type;

constexpr float kFadeDuration = 0.2f;
constexpr int kLeastSpacing = 22;

const JV_GameSettings& Settings() {
  return JorvaneAdapter::gameSettings();
}

template <typename E>
E ParseAlias(const std::string& alias) {
  // An unknown alias throws; OnCreate catches that for each entry, so it costs one button and not
  // the menu.
  if (const auto value = ParseEnum<E>(alias)) return *value;
  throw std::invalid_argument(fmt::format("\"{}\" is no {}", alias, DescribeEnum(E{}).typeName));
}

ButtonAppearance AppearanceOf(Promo type) {
  switch (type) {
    case Promo::MoreGames:
      return Settings().moreGamesAppearance;
    case Promo::Customize:
      return Settings().customizeAppearance;
    case Promo::InviteFriends:
      return Settings().inviteFriendsAppearance;
  }
  return {};
}

// A Continue button resumes the first mode in progress. Other buttons start afresh in a game with
// a single mode, while with several modes they may also pick up the mode's running game.
void Play(const MainMenuGameButton& mode) {
  JorvaneAdapter& adapter = JorvaneAdapter::instance();
  if (mode.isContinue) {
    adapter.ContinueFirstGameModeInProgress();
  } else if (JorvaneAdapter::IsSingleModeGame()) {
    adapter.StartNewGameWithModeFromButton(mode);
  } else {
    adapter.StartOrContinueModeFromButton(mode, true);
  }
}

void Open(Link link) {
  switch (link) {
    case Link::Statistics:
      return DialogCanvasController::RequestStatisticsDialog();
    case Link::Achievements:
      return DialogCanvasController::RequestAchievementsDialog();
    case Link::GeneralSettings:
      return DialogCanvasController::RequestSettingsPrompt();
    case Link::GameSettings:
      return DialogCanvasController::RequestGameSettingsPrompt();
    case Link::Leaderboards:
      return DialogCanvasController::RequestLeaderboardPrompt();
    case Link::Challenges:
      return Debug::NYI("JV_MainMenu_MenuButton_Type.Challenges");
  }
}

void Open(Promo promo) {
  switch (promo) {
    case Promo::MoreGames:
      return DialogCanvasController::RequestMoreGamesDialog();
    case Promo::Customize:
      return DialogCanvasController::RequestCustomizationPrompt();
    case Promo::InviteFriends:
      return DialogCanvasController::ShareApp();
  }
}

// Changes only top and bottom, keeping the padding at the sides.
void SetEndPadding(LayoutGroup& group, float ends) {
  Padding padding = group.GetPadding();
  padding.top = padding.bottom = ends;
  group.SetPadding(padding);
}

}  // namespace

// Shares the spare room among the gaps, with two shares at either end. Three buttons with 132 to
// spare get a share of 22: gaps of 22 and ends of 44. With 60 to spare the share is 10, so gaps
// and ends are raised to 22; that takes 88 and doesn't fit.
MainMenuController::Spacing MainMenuController::SpacingFor(int count, float room) {
  const int buttons = kGameButtonHeight * count;
  const auto share = static_cast<int>(std::lrint((room - buttons) / (count + 3)));
  const int between = std::max(share, kLeastSpacing);
  const int padding = share >= kLeastSpacing ? 2 * share : kLeastSpacing;
  // Half a gap is tolerated because the share is rounded. With 136 to spare, three buttons get 23
  // each and need 138, which should not cause scrolling.
  return {between, padding, room + between / 2.f >= buttons + 2 * padding + between * (count - 1)};
}

void MainMenuController::OnButtonClicked(JV_MenuButton& button) {
  if (auto* game = dynamic_cast<JV_GameMenuButton*>(&button)) Play(*game->mainMenuButtonRef);
  if (auto* link = dynamic_cast<JV_MenuLinkButton*>(&button)) Open(link->buttonLinkType);
  if (auto* promo = dynamic_cast<JV_PromoButton*>(&button)) Open(promo->buttonPromoType);
}

void MainMenuController::OnCreate() {
  imgBackground->Set(Settings().backgroundAddress);
  imgGameLogo->Set(Settings().logoAddress);
  // Keeps the unfinished layout out of sight; FadeIn brings the content up.
  contentParent->SetAlpha(0);
  for (const JV_MenuButtonEntry& entry : JorvaneAdapter::instance().menuSceneButtonsOrder()) {
    try {
      CreateButton(entry);
    } catch (const std::exception& error) {
      Debug::LogException(error, ExceptionSource::JV);
    }
  }
  // Not awaited: the task waits for the end of the frame by itself while OnCreate returns.
  FixSpacing();
}

void MainMenuController::OnUpdate() {
  if (!scrollView->IsEnabled()) return;
  const bool nearTop = indicatorShouldBeVisible();
  // Compared with the last state, so that a fade starts on a change and not anew in each frame.
  if (nearTop && !indicatorVisible_) ShowIndicator();
  if (!nearTop && indicatorVisible_) HideIndicator();
}

bool MainMenuController::indicatorShouldBeVisible() const {
  // The position is 1 at the top, so the arrow shows until about a twentieth of the way has been
  // scrolled.
  return scrollView->NormalizedPosition().y > 0.95f;
}

void MainMenuController::CreateButton(const JV_MenuButtonEntry& entry) {
  switch (entry.buttonType) {
    case JV_MainMenu_ButtonType::GameButton:
      return CreateGameButton(entry);
    case JV_MainMenu_ButtonType::PromoButton:
      return CreatePromoButton(ParseAlias<Promo>(entry.alias));
    case JV_MainMenu_ButtonType::MenuButton:
      return CreateLinkButton(ParseAlias<Link>(entry.alias));
  }
}

void MainMenuController::CreateGameButton(const JV_MenuButtonEntry& entry) {
  const auto& modes = Settings().gameButtons;
  // An alias that is no number becomes -1 and fails the same range check as an index that is too
  // large.
  const int index = ParseInt(entry.alias).value_or(-1);
  if (index < 0 || index >= std::ssize(modes)) {
    throw std::invalid_argument(fmt::format("\"{}\" is no game button's index", entry.alias));
  }
  const MainMenuGameButton& mode = modes[index];
  // With several modes the Continue button is left out quietly; this is no error.
  if (mode.isContinue && !JorvaneAdapter::IsSingleModeGame()) return;

  auto& button =
      AddButton<JV_GameMenuButton>(genericMenuButtonTemplateV2, buttonsParentV2->Object(),
                                   mode.isContinue ? "Continue" : "Play");
  button.Init(mode, ClickHandler(), entry.optionalParameters);
  // Without a game in progress the button stays visible but can't be pressed.
  if (mode.isContinue)
    button.btn().SetInteractable(JorvaneAdapter::GetFirstGameModeInProgress() >= 0);
}

void MainMenuController::CreatePromoButton(Promo type) {
  AddButton<JV_PromoButton>(promoButtonTemplateV2, secondaryButtonsParentV2->Object(),
                            EnumName(type))
      .Init(type, AppearanceOf(type), fmt::format("JV_HomeScreen_PromoButton_{}_V2", type),
            ClickHandler());
}

void MainMenuController::CreateLinkButton(Link type) {
  AddButton<JV_MenuLinkButton>(promoButtonTemplateV2, secondaryButtonsParentV2->Object(),
                               EnumName(type))
      .Init(type, type == Link::Statistics ? Settings().statisticsAppearance : ButtonAppearance(),
            fmt::format("JV_HomeScreen_MenuLinkButton_{}_V2", type), ClickHandler());
}

// Builds the object from the template first and then adds the button component to it. The result
// is not ready for use until the caller has run Init.
template <typename T>
T& MainMenuController::AddButton(const Template& build, SceneObject& parent, std::string name) {
  SceneObject& object = Instantiate(build, parent);
  object.SetName(std::move(name));
  T& button = object.Add<T>();
  buttonsList.emplace_back(button);
  return button;
}

JV_MenuButton::ClickHandler MainMenuController::ClickHandler() {
  return std::bind_front(&MainMenuController::OnButtonClicked, this);
}

Task<> MainMenuController::FixSpacing() {
  // The view's height is read below, so the layout needs the rest of the frame to settle.
  co_await EndOfFrame();
  scrollView->SetEnabled(false);
  scrollingArrowIndication->Object().SetActive(false);

  const float height = scrollView->Rect().Height();
  const float logoHeight = std::trunc(height * kLogoShare);
  logoRootObject->FixHeight(logoHeight);
  // Counts the column's children and not the adapter's entries, since some entries may have been
  // skipped or failed. With a height of 480 and a logo share of a quarter, 360 remain for the
  // buttons.
  const Spacing spacing = SpacingFor(buttonsParentV2->Object().ChildCount(), height - logoHeight);
  buttonsParentV2->SetSpacing(spacing.between);
  SetEndPadding(*buttonsParentV2, spacing.padding);
  if (spacing.fits) co_return;

  MoveEverythingIntoScrollView();
  // Without this, the next line would measure the heights from before the move.
  UpdateLayoutNow();
  // A small overflow isn't worth scrolling: at 20 units too many the list stays still, at 23 it
  // scrolls.
  const bool scrolls = scrollView->content->Height() - scrollView->Rect().Height() > kLeastSpacing;
  scrollView->SetEnabled(scrolls);
  scrollingArrowIndication->Object().SetActive(scrolls);
}

// Used when the buttons don't fit. The tiles join the end of the list and scroll along, which
// leaves their room to the view. The logo is now measured by the whole content's height, and the
// column loses its end padding but keeps its gaps.
void MainMenuController::MoveEverythingIntoScrollView() {
  secondaryButtonsRootObject->FixHeight(112).Object().SetParent(scrollView->content->Object());
  logoRootObject->FixHeight(std::trunc(contentParent->Rect().Height() * 0.2f));
  SetEndPadding(*buttonsParentV2, 0);
}

Task<> MainMenuController::FadeIn() {
  // If started in the same frame as OnCreate, the fade begins after FixSpacing has passed its wait
  // for the frame's end.
  co_await NextFrame();
  tween::Fade(*contentParent, 1, kFadeDuration);
}

void MainMenuController::ShowIndicator() {
  indicatorVisible_ = true;
  FadeIndicator(1);
}

void MainMenuController::HideIndicator() {
  indicatorVisible_ = false;
  FadeIndicator(0);
}

void MainMenuController::FadeIndicator(float alpha) {
  // Stops a fade still under way; otherwise two would set the same alpha when the direction
  // changes quickly.
  animatingIndicatorAlpha_.Cancel();
  animatingIndicatorAlpha_ = tween::Fade(*scrollingArrowIndication, alpha, kFadeDuration);
}

}  // namespace Spades
