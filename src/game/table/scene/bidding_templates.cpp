// The Blind Nil question, and the bid dialog in its two styles.

#include "game/table/bidding/bid_manager.h"
#include "game/table/bidding/bid_number_selectable.h"
#include "game/table/bidding/bid_strip.h"
#include "game/table/bidding/choose_bid_popup.h"
#include "game/table/scene/table_pieces.h"
#include "game/table/scene/table_plan.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/kit/kit.h"
#include "ui/palette/color_components.h"

namespace Spades {

using namespace Jorvane;
using namespace Jorvane::kit;

namespace {

// One more than the cards of a hand, as 0 is a bid too: 14 with 13 cards.
constexpr int kBids = kCardsPerHand + 1;
constexpr Vec2 kPanelSize{348, 158};
constexpr float kInset = 8;
constexpr float kKeyGap = 4;
// Two rows of keys with the gap between them; the slider's area has the same height.
constexpr float kNumbersHeight = 2 * kTouchTarget + kKeyGap;
constexpr float kStripStep = 58;
// What remains between the two arrow buttons, each kTouchTarget wide, once the area is inset by 8
// on both sides: 332 less the buttons.
constexpr float kStripWidth = kPanelSize.x - 2 * (kInset + kTouchTarget);

// Fades and swells into view whenever its object is shown.
class Entrance : public Component {
  void OnEnable() override {
    // If the object is shown again during an entrance, the old tweens are stopped so that the fade
    // and the swell start anew from 0 and 0.92.
    tween::CancelAll(Object());
    auto& fade = Object().GetOrAdd<FadeGroup>();
    fade.SetAlpha(0);
    tween::Fade(fade, 1, 0.2f);
    tween::Scale(Rect().SetScale(0.92f), 1, 0.25f).Eased(Ease::OutBack);
  }
};

// The question and the dialogs stand on such a panel, placed 79, half its height, above
// Plan::kBidDialog. Its face takes hits, so a tap between the buttons stops there.
SceneObject& AddPanel(SceneObject& parent, std::string name) {
  SceneObject& panel = Put(parent.AddChild(std::move(name)),
                           Plan::kBidDialog + Vec2{0, kPanelSize.y / 2}, kPanelSize);
  RaisedFace(panel, Ink::Surface, {.radius = 18}, 8).takesHits = true;
  return panel;
}

SceneObject& AddQuestion(BidManager& bidding) {
  SceneObject& panel = AddPanel(bidding.Object(), "BlindNilQuestion");
  Text(panel, "Title", "GM_Gameplay_BlindNil_Title", Type::Title.Centered().OneLine())
      .Rect()
      .Dock(Anchor::Top, 28, {.left = 16, .right = 16, .top = 14});
  Text(panel, "Message", "GM_Gameplay_BlindNil_Message", Type::Caption.Centered().Shrinking(),
       Ink::Muted)
      .Rect()
      .Dock(Anchor::Top, 42, {.left = 20, .right = 20, .top = 44});

  // Blind Nil cannot be taken back, so it keeps its distance from the usual answer.
  Button& blind =
      TextButton(panel, "BlindNil", "GM_Gameplay_BlindNil_Button_BlindNil", ButtonLook::Secondary);
  blind.Rect().Place(Anchor::BottomLeft, {14, 14}, {136, 48});
  blind.onClick.Subscribe(bidding, &BidManager::BlindNil);
  Button& see = TextButton(panel, "SeeCards", "GM_Gameplay_BlindNil_Button_SeeCards");
  see.Rect().Place(Anchor::BottomRight, {-14, 14}, {160, 48});
  see.onClick.Subscribe(bidding, &BidManager::SeeCards);

  // Hidden before Entrance is added, so that the entrance waits for the question to be shown.
  panel.SetActive(false);
  panel.Add<Entrance>();
  return panel;
}

// All of a dialog but its numbers.
ChooseBidPopUp& AddDialog(SceneObject& parent) {
  // The root carries the dialog and its fade group, and the panel is a child of it. The dialog
  // starts both inactive and faded out, so activating the root is not enough to make it visible.
  SceneObject& root = Group(parent, "BidDialog");
  SceneObject& panel = AddPanel(root, "Panel");
  auto& dialog = root.Add<ChooseBidPopUp>();
  dialog.fadeGroup = root.Add<FadeGroup>(0.f);
  dialog.panel = panel.Rect();

  Text(panel, "Title", "GM_Gameplay_BidPopup_Title",
       Type::Heading.Weighted(FontWeight::Bold).OneLine())
      .Rect()
      .Place(Anchor::BottomLeft, {18, 28}, {160, 22});
  dialog.teamBid = Text(panel, "TeamBid", "", Type::Caption.OneLine(), Ink::Muted);
  dialog.teamBid->Rect().Place(Anchor::BottomLeft, {18, 10}, {160, 18});

  dialog.bidEnabledBtn = TextButton(panel, "Bid", "GM_Gameplay_BidPopup_Button_Bid");
  dialog.bidDisabledBtn = TextButton(panel, "BidDisabled", "GM_Gameplay_BidPopup_Button_Bid");
  // The two buttons lie on the same spot with the same caption. The first answers taps; the second
  // is not interactable and has no subscriber.
  for (const auto& button : {dialog.bidEnabledBtn, dialog.bidDisabledBtn}) {
    button->Rect().Place(Anchor::BottomRight, {-kInset, kInset}, {140, kTouchTarget});
  }
  dialog.bidEnabledBtn->onClick.Subscribe(dialog, &ChooseBidPopUp::OnClickBidButton);
  dialog.bidDisabledBtn->SetInteractable(false);
  root.SetActive(false);
  return dialog;
}

SceneObject& AddNumbersArea(ChooseBidPopUp& dialog, std::string name) {
  SceneObject& area = Group(dialog.panel->Object(), std::move(name));
  area.Rect().Dock(Anchor::Top, kNumbersHeight, Padding::All(kInset));
  return area;
}

// Makes room under a 0 for the word "Nil".
Label& AddNilCaption(Label& number, Font font, Paint paint) {
  // The caption becomes a sibling of the number, along the bottom of their parent. With a font of
  // size 12, the number gives up 12 at the bottom and the caption gets a band 15 high that starts
  // 4 up.
  number.Rect().Fill({.bottom = font.size});
  LocalizedText& caption = Text(*number.Object().Parent(), "Nil", "GM_Gameplay_Label_Nil",
                                font.Centered().OneLine(), paint);
  caption.Rect().Dock(Anchor::Bottom, font.size + 3,
                      {.left = 2, .right = 2, .bottom = font.size / 3});
  return caption.Object().Require<Label>();
}

BidNumberSelectable& AddKey(SceneObject& keyboard, int bid) {
  constexpr float kRadius = 10;
  SceneObject& root = Group(keyboard, fmt::format("Bid{}", bid));
  auto& key = root.Add<BidNumberSelectable>();
  key.background = Background(root, kWhite, {.radius = kRadius});
  key.outline = root.Add<Outline>();
  key.outline->cornerRadius = kRadius;
  Overlay(root, "Border", Ink::Text.Faded(0.14f), {.radius = kRadius, .stroke = 1});
  key.bidNumberText = PlainText(root, "Number", Type::Title.Sized(18).Centered());
  if (bid == 0) AddNilCaption(*key.bidNumberText, Type::Small, Ink::Text);
  // Gathered after the caption is made, so that on the key for 0 the word is included with the
  // number.
  for (auto* color : root.GetAllInChildren<JV_ColorTextMesh>()) key.colorText.emplace_back(color);
  MakeButton(root);
  return key;
}

SceneObject& KeyboardDialogTemplate(SceneObject& parent) {
  ChooseBidPopUp& dialog = AddDialog(parent);
  SceneObject& keyboard = AddNumbersArea(dialog, "Keyboard");
  // Half the bids to a row makes two rows, which fill kNumbersHeight exactly.
  keyboard.Add<GridLayout>(kBids / 2, Vec2{0, kTouchTarget}, Vec2{kKeyGap, kKeyGap});
  // Added in order, so a key's place in bidBtns is its bid.
  for (int bid = 0; bid < kBids; ++bid) dialog.bidBtns.emplace_back(AddKey(keyboard, bid));
  return dialog.Object();
}

void AddPage(UIBiddingPopUpScrollSnap& strip, SceneObject& pages, int bid) {
  SceneObject& root = pages.AddChild(fmt::format("Bid{}", bid));
  // Page 0 lies in the middle of the strip and page `bid` lies 58 times `bid` further right, so
  // scrolling by that much centres it: 174 for a bid of 3.
  root.Rect().Place(Anchor::Left, {(kStripWidth - kStripStep) / 2 + bid * kStripStep, 0},
                    {kStripStep, kNumbersHeight});
  MakeButton(root).onClick.Subscribe(strip, [&strip, bid] { strip.LerpToPage(bid); });

  auto& item = root.Add<UIBiddingPopUpSnapScrollItem>();
  // Starts transparent. At 68 across on a step of 58, the disc reaches 5 beyond its page on both
  // sides.
  item.bakcground =
      Box(root, "Disc", Ink::Primary.Resolve().WithAlpha(0), {.radius = Shape::kRound});
  item.bakcground->Rect().Place(Anchor::Center, {}, {68, 68});
  Label& number = PlainText(item.bakcground->Object(), "Number", Type::Display.Centered(), kWhite,
                            std::to_string(bid));
  item.number = {number};
  if (bid == 0)
    item.number.emplace_back(
        AddNilCaption(number, Type::Caption.Weighted(FontWeight::Bold), kWhite));
}

SceneObject& SliderDialogTemplate(SceneObject& parent) {
  ChooseBidPopUp& dialog = AddDialog(parent);
  SceneObject& area = AddNumbersArea(dialog, "Slider");
  Background(area, Ink::Well, {.radius = Radius::Control});

  SceneObject& view = area.AddChild("Strip");
  view.Rect().Place(Anchor::Center, {}, {kStripWidth, kNumbersHeight});
  // Gives the view something to hit, so that a drag can also start beside the numbers.
  view.Add<Image>().takesHits = true;
  view.Add<Mask>();
  SceneObject& pages = view.AddChild("Pages");
  auto& scroll = view.Add<ScrollView>();
  // Wider than the view by 13 steps of 58, or 754, which is just the scroll that brings the last
  // bid to the middle.
  scroll.content = pages.Rect().Place(Anchor::Left, {},
                                      {kStripWidth + (kBids - 1) * kStripStep, kNumbersHeight});
  scroll.horizontal = true;
  scroll.vertical = false;

  auto& strip = view.Add<UIBiddingPopUpScrollSnap>();
  // Pages are numbered by their bids, so the strip opens at a bid of 3.
  strip.startingPage = 3;
  strip.textColorSelected = kWhite;
  strip.textColorUnSelected = Ink::Text.Resolve();
  for (int bid = 0; bid < kBids; ++bid) AddPage(strip, pages, bid);
  strip.prevButton = IconButton(area, "Previous", "left", Ink::Primary);
  strip.prevButton->Rect().Place(Anchor::Left, {}, {kTouchTarget, kNumbersHeight});
  strip.nextButton = IconButton(area, "Next", "right", Ink::Primary);
  strip.nextButton->Rect().Place(Anchor::Right, {}, {kTouchTarget, kNumbersHeight});
  dialog.biddingSlider = strip;
  return dialog.Object();
}

// Either side of the human's avatar, where the cheats of the play will be. The redeal is on the
// side away from the Bid button.
void AddExtraButtons(BidManager& bidding) {
  SceneObject& row =
      PutBand(bidding.Object().AddChild("Extras"), Plan::kButtonRow, Plan::kButtonRowHeight);
  // Fading makes the row unseen, and the next two lines keep its buttons from being tapped or from
  // covering what lies under them.
  bidding.bidPopUpExtraButtons = row.Add<FadeGroup>(0.f);
  bidding.bidPopUpExtraButtons->SetInteractable(false);
  bidding.bidPopUpExtraButtons->blocksHits = false;

  const Vec2 size{104, Plan::kButtonRowHeight};
  bidding.redistribute =
      CheatButton(row, "Reshuffle", "shuffle", "GM_Gameplay_Button_Reshuffle", Cheat::Reshuffle);
  // With centres 94 to either side and a width of 104, the buttons leave 84 free in the middle.
  bidding.redistribute->Rect().Place(Anchor::Center, {-94, 0}, size);
  bidding.hintBtn = CheatButton(row, "BidHint", "hint", "GM_Gameplay_Button_Hint", Cheat::Hint);
  bidding.hintBtn->Rect().Place(Anchor::Center, {94, 0}, size);
}

}  // namespace

// The question is built here and stays hidden. The dialogs are handed over as functions, so a
// dialog comes into being when one of them is called with a parent; either returns an inactive
// root.
BidManager& AddBidding(SceneObject& parent) {
  auto& bidding = Group(parent, "Bidding").Add<BidManager>();
  AddExtraButtons(bidding);
  bidding.nilOrNotPopup = AddQuestion(bidding);
  bidding.chooseBidPopUpParent = bidding.Object();
  bidding.chooseBidPopUpTemplateKeyboard = KeyboardDialogTemplate;
  bidding.chooseBidPopUpTemplateSlider = SliderDialogTemplate;
  return bidding;
}

}  // namespace Spades
