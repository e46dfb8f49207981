/*
 * Builds the object tree of the side menu and connects it to JV_MainMenu. The root holds a tint, a
 * blocker and a sliding panel, in that order from back to front, and the panel holds a header
 * above a scrolling list. Rows and separators are not built here but handed over as templates,
 * from which the menu makes its entries later.
 */
#include "core/settings/game_settings.h"
#include "platform/widgets/scroll_view.h"
#include "screens/menus/main_menu.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using namespace kit;

constexpr float kPanelWidth = 300;
constexpr float kHeaderHeight = 72;
constexpr float kRowHeight = 46;

SceneObject& ItemTemplate(SceneObject& parent) {
  SceneObject& row = Row(parent, "Item", Space::Medium, Padding::Symmetric(Space::Medium, 0));
  Wishes(row).FixHeight(kRowHeight);
  Background(row, Ink::Surface, {.radius = Radius::Control});
  SceneObject& badge =
      Sized(Box(row, "Badge", Ink::PrimarySoft, {.radius = 10}).Object(), {34, 34});

  // Icon and caption start out empty; JV_MainMenuItem::Setup fills them for each row.
  auto& item = row.Add<JV_MainMenuItem>();
  item.icon = Icon(badge, "", Ink::Primary, 20);
  item.txt = Text(row, "Caption", "", Type::Heading.Weighted(FontWeight::Medium).OneLine());
  Grow(item.txt->Object(), Axis::Horizontal);
  item.btn = MakeButton(row);
  return row;
}

SceneObject& SeparatorTemplate(SceneObject& parent) {
  SceneObject& separator = Column(parent, "Separator", 0, Padding::Symmetric(Space::Medium, 5));
  Divider(separator);
  return separator;
}

void AddHeader(JV_MainMenu& menu, SceneObject& panel) {
  SceneObject& header = Row(panel, "Header", Space::Medium,
                            {Space::Gutter + Space::Tiny, Space::Small, UnsafeTop(), 0});
  // The unsafe band is added to both the padding and the height. The coloured background thus runs
  // up to the screen's edge, while logo, title and close button keep their 72 points below the
  // band.
  Wishes(header).FixHeight(UnsafeTop() + kHeaderHeight);
  Background(header, Ink::Primary, {.bottomTint = Color::Hex(0xC8C0DC)});
  Sized(Picture(header, "Logo", JV_GameSettings::Get().logoIconAddress).Object(), {28, 28});

  const Font font = Type::Title.Weighted(FontWeight::ExtraBold).Tracked(0.08f).OneLine();
  menu.txtMenuTitle = PlainText(header, "Title", font, Ink::OnDark);
  Grow(menu.txtMenuTitle->Object(), Axis::Horizontal);
  IconButton(header, "Close", "close", Ink::OnDark).onClick.Subscribe(menu, &JV_MainMenu::Hide);
}

SceneObject& EdgeShadow(SceneObject& view, std::string name, Vec2 edge) {
  Image& shadow = Overlay(view, std::move(name), kBlack.WithAlpha(0.14f), {.bottomTint = kClear});
  shadow.Rect().Dock(edge, Space::Small);
  // The gradient is dark at its top and clear at its bottom. For the lower edge it is mirrored
  // about its own top, so that the dark end lies on the edge and the clear end points into the
  // list.
  if (edge == Anchor::Bottom) shadow.Rect().SetPivot(Anchor::Top).SetScale({1, -1});
  // Hidden until OnScrollValueChanged finds that there is more to scroll to.
  shadow.Object().SetActive(false);
  return shadow.Object();
}

void AddList(JV_MainMenu& menu, SceneObject& panel) {
  menu.itemsParent = ScrollList(panel, "Items", 0, Padding::All(Space::Small));
  menu.itemTemplate = ItemTemplate;
  menu.separatorTemplate = SeparatorTemplate;

  // The list grows with its rows inside this view. The shadows are attached to the view, not to
  // the list, so they stay at its edges while the rows move.
  SceneObject& view = *menu.itemsParent->Parent();
  view.Require<ScrollView>().onValueChanged.Subscribe(menu, &JV_MainMenu::OnScrollValueChanged);
  menu.shadowTop = EdgeShadow(view, "ShadowTop", Anchor::Top);
  menu.shadowBottom = EdgeShadow(view, "ShadowBottom", Anchor::Bottom);
}

}  // namespace

SceneObject& MainMenuTemplate(SceneObject& parent) {
  SceneObject& root = Group(parent, "SideMenu");
  auto& menu = root.Add<JV_MainMenu>();
  menu.showTransitionAnimation = TransitionAnimation::SwipeRight;
  // The tint's fades in JV_MainMenu use these same durations, so they keep pace with the panel.
  menu.showAnimationDuration = 0.3f;
  menu.hideTransitionAnimation = TransitionAnimation::SwipeLeft;
  menu.hideAnimationDuration = 0.25f;

  SceneObject& content = Group(root, "Content");
  menu.parent = content.Add<FadeGroup>();
  // A plain colour, because the menu fades it itself.
  menu.tint = Box(content, "Tint", Ink::Backdrop.Resolve());

  SceneObject& blocker = Group(content, "Blocker");
  // The image is there to take hits, so that the click area responds across the whole blocker.
  blocker.Add<Image>().takesHits = true;
  blocker.Add<ClickArea>().onClick.Subscribe(menu, &JV_MainMenu::OnBlockerClicked);
  menu.blocker = blocker.Add<FadeGroup>();

  SceneObject& panel = Column(content, "Panel");
  panel.Rect().Dock(Anchor::Left, kPanelWidth);
  // The panel takes hits itself. Otherwise a tap between its rows would fall through to the
  // blocker and close the menu.
  Background(panel, Ink::Surface).takesHits = true;
  menu.innerParent = panel.Add<FadeGroup>();
  AddHeader(menu, panel);
  AddList(menu, panel);
  return root;
}

}  // namespace Jorvane
