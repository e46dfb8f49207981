/*
 * Fills the side menu with rows and runs the steps around its show and hide transitions. Rows and
 * separators are instantiated under one items parent, and the adding methods return the menu so
 * that calls can be chained. The transition hooks fade the tint and reorder the blocker, which
 * shields the rows during movement and catches taps beside the panel in between.
 */
#include "screens/menus/main_menu.h"

#include "content/bundles/image_ab.h"
#include "content/localization/localized_text.h"
#include "core/settings/game_settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/widget_tweens.h"

namespace Jorvane {
namespace {

constexpr const char* kKeyPrefix = "JV_MainMenu_";
constexpr float kTintAlpha = 0.8f;

}  // namespace

void JV_MainMenuItem::Setup(const std::string& titleKey, const ABAddress& iconAddress,
                            std::vector<Action> actions) {
  icon->Set(iconAddress);
  txt->Set(titleKey);
  // Without this, setting up the same row again would stack its new actions on the old ones.
  btn->onClick.Clear();
  for (Action& action : actions) btn->onClick.Subscribe(*this, std::move(action));
}

JV_MainMenu& JV_MainMenu::AddMenuItem(const std::string& title, Action action) {
  return AddMenuItem(kKeyPrefix + title, {"jorvane", "icons-" + ToLower(title)}, std::move(action));
}

JV_MainMenu& JV_MainMenu::AddMenuItem(JV_MainMenu_MenuButton_Type type, Action action) {
  return AddMenuItem(EnumName(type), std::move(action));
}

JV_MainMenu& JV_MainMenu::AddMenuItem(const std::string& titleKey, const ABAddress& icon,
                                      Action action) {
  auto& item = Instantiate<JV_MainMenuItem>(itemTemplate, *itemsParent);
  item.Object().SetName(ReplaceAll(titleKey, kKeyPrefix, ""));
  item.Setup(titleKey, icon, {[this] { Hide(); }, std::move(action)});
  items.emplace_back(item);
  return *this;
}

JV_MainMenu& JV_MainMenu::AddSeparator() {
  Instantiate(separatorTemplate, *itemsParent);
  return *this;
}

void JV_MainMenu::OnBlockerClicked() {
  // A tap that lands while the menu is still coming in does not close it.
  if (!animatingShowing()) Hide();
}

void JV_MainMenu::OnScrollValueChanged(Vec2 position) {
  // The scroll position runs from 1 at the top to 0 at the bottom. At 1 only the lower shadow
  // shows, at 0.5 both do, and a list that fits its view shows neither.
  const bool scrolls = itemsParent->Rect().Height() > itemsParent->Parent()->Rect().Height();
  shadowTop->SetActive(scrolls && position.y < 1);
  shadowBottom->SetActive(scrolls && position.y > 0);
}

void JV_MainMenu::Setup() {
  txtMenuTitle->SetText(ToUpper(JV_GameSettings::Get().gameName()));
  // A show already under way needs its blocker, so it is left on in that case.
  if (!animatingShowing()) blocker->Object().SetActive(false);
}

// While the menu moves, the blocker lies in front of it, so that no row can be touched.
void JV_MainMenu::OnBeforeShow() {
  blocker->Object().SetActive(true);
  blocker->Object().BringToFront();
  tint->SetAlpha(0);
  tint->Object().SetActive(true);
  // A fade left over from an interrupted hide would otherwise pull the tint back towards 0.
  tintFade_.Cancel();
  tintFade_ = tween::Fade(*tint, kTintAlpha, showAnimationDuration).Eased(Ease::OutQuint);
}

void JV_MainMenu::OnShown() {
  // Behind the panel the blocker no longer covers the rows, but it stays active to catch taps
  // elsewhere.
  blocker->Object().SendToBack();
}

void JV_MainMenu::OnBeforeHide() {
  blocker->Object().BringToFront();
  tintFade_.Cancel();
  tintFade_ = tween::Fade(*tint, 0, hideAnimationDuration);
}

void JV_MainMenu::OnHidden() {
  tint->Object().SetActive(false);
  blocker->Object().SetActive(false);
  blocker->Object().SendToBack();
}

}  // namespace Jorvane
