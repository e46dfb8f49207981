/*
 * Shows a topic that switches between a short and a full text and changes its height to match.
 * Init stores the two text keys, and UpdateView puts the right one on show at the start and after
 * each tap. The card is sized from closedHeight and from how much the text has grown beyond the
 * short one, which is measured once.
 */
#include "screens/rules/card.h"

#include "platform/engine/waits.h"
#include "ui/kit/kit.h"

namespace Jorvane {

// Must come before the first UpdateView, which shows the text whose key is stored here. An item
// without a picture also makes the closed card lower.
void JV_Card::Init(const JV_CardItem& cardRule) {
  title->Set(cardRule.titleKey);
  cardRule.imgAddress.spriteABAlias.empty() ? RemoveImage() : img->Set(cardRule.imgAddress);
  textIntroKey_ = cardRule.textIntroKey;
  textFullKey_ = cardRule.textFullKey;
}

void JV_Card::OnExpandClicked() {
  expanded_ = !expanded_;
  UpdateView();
}

Task<> JV_Card::UpdateView() {
  if (btnExpandArrow) btnExpandArrow->SetRotation(expanded_ ? 180 : 0);
  UpdateView2();
  // The new text gets its height only from a layout pass, so measuring waits for the next frame.
  // The state is read again afterwards, so a tap in between is taken into account.
  co_await NextFrame();

  UpdateLayoutNow();
  const float textHeight = text->Rect().Height();
  // Zero means not yet measured. Only the closed state may set it, as the full text would give a
  // wrong base.
  if (!expanded_ && initHeight_ == 0) initHeight_ = textHeight;
  // With a closed height of 228, a short text of 40 and a full one of 120, the open card gets 228
  // + 120 - 40 = 308.
  Resize(expanded_ ? closedHeight + textHeight - initHeight_ : closedHeight);
}

void JV_Card::UpdateView2() {
  text->Set(expanded_ ? textFullKey_ : textIntroKey_);
}

void JV_Card::OnCreate() {
  Resize(closedHeight);
  if (btnExpand) {
    btnExpand->Object().Require<Button>().onClick.Subscribe(*this, &JV_Card::OnExpandClicked);
  }
}

void JV_Card::RemoveImage() {
  SceneObject& holder = *img->Object().Parent();
  // Measured while the holder is still active. With the template's sizes, 228 less the picture's
  // 148 leaves 80 for the texts.
  closedHeight -= MeasureObject(holder, Axis::Vertical).preferred;
  holder.SetActive(false);
  Resize(closedHeight);
}

void JV_Card::Resize(float height) {
  // Sets a minimum only, so a taller text can still push the card open.
  kit::Wishes(Object()).FixWidth(width).SetHeight({.min = height, .flexible = 0});
}

SceneObject& CardTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kPictureHeight = 148;
  constexpr float kLeastTextsHeight = 80;
  constexpr Shape kGround{
      .radius = Radius::Card, .bottomTint = Color::Hex(0x8C80A6), .squareBottom = true};

  SceneObject& root = Card(parent, "TopicCard", 0, {});
  auto& card = root.Add<JV_Card>();
  card.width = ContentWidth();
  card.closedHeight = kPictureHeight + kLeastTextsHeight;

  SceneObject& ground = Box(root, "Ground", Ink::Primary, kGround).Object();
  Wishes(ground).FixHeight(kPictureHeight);
  card.img = Picture(ground, "Picture");
  card.img->Rect().Fill(Padding::All(Space::Small));

  SceneObject& texts = Column(root, "Texts", Space::Tiny, Padding::All(Space::Large));
  SceneObject& header = Row(texts, "Header", Space::Small);
  card.title = Text(header, "Title", "", Type::Title.Sized(18));
  Grow(card.title->Object(), Axis::Horizontal);
  card.btnExpandArrow = Icon(header, "down", Ink::Primary).Rect();
  card.text = Text(texts, "Text", "", Type::Body.Aligned(Anchor::TopLeft), Ink::Text.Faded(0.8f));

  // The tap area is left out of the layout, so it takes no room from the picture and the texts.
  SceneObject& expand = Wishes(Group(root, "Expand")).SetIgnored(true).Object();
  MakeButton(expand);
  card.btnExpand = expand.Add<SelectableAB>();
  return root;
}

}  // namespace Jorvane
