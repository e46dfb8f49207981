/*
 * Builds the object tree of a dialog window and stores the parts in the window's fields. Backdrop
 * and moving layer come first, then the panel as a column, whose children stand in the order in
 * which they are added: title, body, button row. The sheets share one routine for this, to which
 * their overloads add what differs, while the popup lays out a panel of its own that grows with
 * its content. The static type of the window picks the overload, so a class derived from one of
 * the modal windows gets that window's frame.
 */
#include "ui/kit/frames.h"

#include "content/bundles/image_ab.h"
#include "content/localization/localized_button.h"
#include "content/localization/localized_text.h"
#include "platform/widgets/fade_group.h"
#include "ui/kit/basics.h"
#include "ui/layout/safe_area.h"

namespace Jorvane::kit {
namespace {

constexpr float kHeaderHeight = 60;
constexpr float kPopupWidth = 340;
constexpr Shape kSheetShape{.radius = Radius::Sheet, .squareBottom = true};

// The backdrop, and over it the screen-sized layer that the transitions move. Returns that layer.
SceneObject& AddLayers(DialogWindowBase& window) {
  window.Rect().Fill();
  SceneObject& content = Group(window.Object(), "Content");
  Image& backdrop = Box(content, "Backdrop", Ink::Backdrop);
  // Taking hits keeps a touch beside the panel from reaching the screens below.
  backdrop.takesHits = true;
  SceneObject& moving = Group(content, "Moving");

  // The backdrop and the moving layer are siblings, so the panel can slide while the backdrop
  // stays in place. The group on `Content` fades both together.
  window.parent = content.Add<FadeGroup>();
  window.blocker = backdrop.Object().Add<FadeGroup>();
  window.innerParent = moving.Add<FadeGroup>();
  // A default for all frames. A window that is shown again must switch it off after this call.
  window.destroyOnClose = true;
  // Only the content is hidden. The window's own object stays active.
  content.SetActive(false);
  return moving;
}

// A raised panel casts a shadow, so that it stands out from a popup that it opens over.
SceneObject& AddPanel(SceneObject& parent, Shape shape, float elevation = 0) {
  SceneObject& panel = Column(parent, "Panel");
  Image& face = elevation > 0 ? RaisedFace(panel, Ink::Surface, shape, elevation)
                              : Background(panel, Ink::Surface, shape);
  // Without this, a tap on an empty part of the panel would fall through to the backdrop.
  face.takesHits = true;
  return panel;
}

// The title keeps clear of the corner where the close button floats, and so of the other too.
void AddTitle(DialogWindowBase& window, SceneObject& panel, Font font) {
  // The close button is 44 wide and sits 8 from the edge, so the title stays 52 clear of both
  // sides and remains centred on the panel.
  font.margins = Padding::Symmetric(kTouchTarget + Space::Small, Space::Tiny);
  window.txtTitle = Text(panel, "Title", "", font);
  Wishes(window.txtTitle->Object()).FixHeight(kHeaderHeight);
}

void AddCloseButton(DialogWindowBase& window, SceneObject& panel) {
  window.btnClose = IconButton(panel, "Close", "close", Ink::Muted);
  // The panel is a column, which would otherwise give the button a slot of its own and undo the
  // placing in the corner.
  Wishes(window.btnClose->Object()).SetIgnored(true);
  window.btnClose->Rect().Place(Anchor::TopRight, {-Space::Small, -Space::Small},
                                {kTouchTarget, kTouchTarget});
}

void AddButtonRow(JV_ModalWindowBase& window, SceneObject& panel) {
  constexpr Padding kPadding{Space::Gutter, Space::Gutter, Space::Medium, Space::Gutter};
  SceneObject& area = Group(panel, "Buttons");
  auto& row = Group(area, "Row").Add<HorizontalLayout>(Space::Medium, kPadding);
  row.SetEqualShares(true);
  // The row's padding has to be part of the fixed height, or the buttons would be squeezed: 52 for
  // the button, 12 above and 20 below make 84.
  window.buttonsPanel = Wishes(area).FixHeight(kButtonHeight + kPadding.Total().y);
  window.buttonsParent = row;
}

// Returns the panel, which holds the title and the body so far.
SceneObject& AddSheet(DialogWindowBase& window) {
  window.showTransitionAnimation = TransitionAnimation::SwipeTop;
  window.showAnimationDuration = 0.35f;
  window.hideTransitionAnimation = TransitionAnimation::SwipeBottom;
  window.hideAnimationDuration = 0.3f;

  SceneObject& panel = AddPanel(AddLayers(window), kSheetShape);
  // Centres a sheet that is narrower than the screen: 800 of screen and 600 of sheet leave 100 on
  // either side.
  const float side = (ScreenSize().x - SheetWidth()) / 2;
  // A strip as high as the header stays free above the sheet. On a screen 800 high, the sheet is
  // 740.
  panel.Rect().Dock(Anchor::Bottom, ScreenSize().y - kHeaderHeight, Padding::Symmetric(side, 0));
  // A second line would crowd the sheet's top edge, so a long title shrinks instead.
  AddTitle(window, panel, Type::Title.Centered().OneLine());
  // The body takes all the height that the title and a later button row leave, which pushes that
  // row to the bottom edge.
  Grow(Column(panel, "Body"), Axis::Vertical);
  AddCloseButton(window, panel);
  return panel;
}

}  // namespace

SceneObject& BuildFrame(DialogWindowBase& window) {
  // The body is looked up by name, so the name here and in `AddSheet` must stay the same.
  return *AddSheet(window).Find("Body");
}

SceneObject& BuildFrame(JV_ModalWindowBottomSheet& window) {
  SceneObject& panel = AddSheet(window);
  SceneObject& body = *panel.Find("Body");
  // Must follow the body, which `AddSheet` has already added, to end up beneath it.
  AddButtonRow(window, panel);
  window.panel = panel.Rect();
  window.innerVGroup = body.Get<VerticalLayout>();
  window.showCloseButton = true;
  return body;
}

SceneObject& BuildFrame(JV_SlidingWindow& window) {
  SceneObject& panel = AddSheet(window);
  AddButtonRow(window, panel);
  window.panel = panel.Rect();
  // Overrides what `AddLayers` has set, since this window can be shown again.
  window.destroyOnClose = false;
  window.slideDuration = 0.16f;
  // The shared sheet code has built the close button, so the field is set, but this window starts
  // with it hidden.
  window.btnClose->Object().SetActive(false);

  window.btnExpand = IconButton(panel, "Expand", "up", Ink::Muted);
  SceneObject& expand = window.btnExpand->Object();
  Wishes(expand).SetIgnored(true);
  // Mirrors the place of the close button. The title's equal margins leave room for it here too.
  expand.Rect().Place(Anchor::TopLeft, {Space::Small, -Space::Small}, {kTouchTarget, kTouchTarget});
  window.arrow = expand.Find("Icon")->Rect();
  Image& disc = Box(expand, "Disc", Ink::Well, {.radius = Shape::kRound});
  // An inset of 4 on every side makes a disc of 36 in a touch area of 44.
  disc.Rect().Fill(Padding::All(Space::Tiny));
  window.buttonShadow = disc.Object();
  window.topShadow = Overlay(panel, "TitleRule", Ink::Hairline, {});
  // One point high, and 60 below the panel's top, which is where the fixed title ends.
  window.topShadow->Rect().Dock(Anchor::Top, 1, {.top = kHeaderHeight});
  return *panel.Find("Body");
}

SceneObject& BuildFrame(JV_ModalWindowPopup& window) {
  constexpr float kIllustrationHeight = 140;
  constexpr float kElevation = 12;
  SceneObject& area = Group(AddLayers(window), "Area");
  auto& safeArea = area.Add<SafeArea>();
  // `SafeArea` compares its flags with those last applied on every refresh, so a change made after
  // `Add` still takes effect.
  safeArea.ConformBanner = false;
  window.panelSafeArea = safeArea;

  SceneObject& panel = AddPanel(area, {.radius = Radius::Sheet}, kElevation);
  // At most 340 wide, with 16 free on either side of a small screen: 320 gives 288, 390 gives 340.
  // The height of 0 is a placeholder that the `SizeFitter` replaces.
  panel.Rect().Place(Anchor::Center, {},
                     {std::min(kPopupWidth, ScreenSize().x - 2 * Space::Large), 0});
  panel.Add<SizeFitter>(Axis::Vertical);
  AddTitle(window, panel, Type::Title.Centered().Shrinking());
  // The panel can grow, so a long title gets the room for a second line.
  SceneObject& title = window.txtTitle->Object();
  // Replaces the margins from `AddTitle`: the same 52 at the sides, but 16 above and below for a
  // title that can be taller than the header.
  title.Require<Label>().SetMargins(Padding::Symmetric(kTouchTarget + Space::Small, Space::Large));
  Wishes(title).SetHeight({.min = kHeaderHeight});
  SceneObject& body =
      Column(panel, "Body", Space::Medium, {Space::Gutter, Space::Gutter, 0, Space::Medium});
  SceneObject& illustration =
      Wishes(Group(body, "Illustration")).FixHeight(kIllustrationHeight).Object();
  illustration.SetActive(false);
  AddButtonRow(window, panel);
  AddCloseButton(window, panel);

  window.panel = panel.Rect();
  window.vGroup = body.Get<VerticalLayout>();
  window.img = Picture(illustration, "Image");
  window.popupType = JV_ModalWindowPopupType::CENTER;
  window.showCloseButton = true;
  return body;
}

LocalizedButton& WindowButton(JV_ModalWindowBase& window, std::string name, std::string_view key,
                              ButtonLook look) {
  // Needs `buttonsParent`, so the frame must have been built first. The order of the calls is the
  // order of the buttons in the row and in `buttons`.
  LocalizedButton& button = TextButton(window.buttonsParent->Object(), std::move(name), key, look);
  window.buttons.emplace_back(button);
  return button;
}

}  // namespace Jorvane::kit
