/*
 * Builds the scene objects of one store card and hands their components to the card's fields. The
 * root is a row whose children stand in the order they are added: the picture, the texts, which
 * take the spare width, and the price. The rim and the badge lie over that row. The face has to be
 * made before the button, whose target graphic is the face's image.
 */
#include "screens/store/card_cta.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using namespace kit;

constexpr float kHeight = 80;
// 8 less than the card's height, so that the picture fits inside the row.
constexpr float kThumbnailSize = 72;
constexpr Shape kCardShape{.radius = Radius::Card};
constexpr Shape kPill{.radius = Shape::kRound};

// Takes the colour component that is already on the image's object, through which the card later
// changes the colour.
JV_ColorImage& PaletteOf(Image& image) {
  return image.Object().Require<JV_ColorImage>();
}

void AddFace(JV_CardCTA& card) {
  SceneObject& root = card.Object();
  Image& face = RaisedFace(root, Ink::Surface, kCardShape, 3);
  face.SetMode(Image::Mode::Sliced);
  card.cardCTAImage = face.Object().Add<ImageAB>();
  card.cardCTAImageOverlay =
      PaletteOf(Overlay(root, "Rim", {JV_Color::primary, JV_ColorVariant::variant_40},
                        {.radius = Radius::Card, .stroke = 1}));
}

// The picture bounces inside a holder that the row keeps in place.
void AddThumbnail(JV_CardCTA& card) {
  SceneObject& holder = Sized(Group(card.Object(), "Picture"), {kThumbnailSize, kThumbnailSize});
  SceneObject& picture = Picture(holder, "Thumbnail").Object();
  // It has nothing to load until it is given a file.
  picture.Add<ImageFromWeb>().SetEnabled(false);
  card.thumbnail = picture.Add<JV_DynamicImage>();
}

void AddDescription(JV_CardCTA& card) {
  // Growing sideways pushes the price to the end of the row.
  SceneObject& column = Grow(Column(card.Object(), "Description"), Axis::Horizontal);
  SceneObject& amount = Row(column, "Amount", Space::Tiny);
  card.txtGemsCount = PlainText(amount, "GemsCount", Type::Display.Sized(24).OneLine());
  SceneObject& gem = Picture(amount, "Gem", {"gemstore", "GemSmall"}).Object();
  card.imgGemSmall = Sized(gem, {18, 18}).Add<JV_ColorImage>();
  card.txtTitle = Text(column, "Title", "", Type::Caption.OneLine(), Ink::Primary);
}

void AddPrice(JV_CardCTA& card) {
  SceneObject& pill = Sized(Group(card.Object(), "Price"), {82, 38});
  card.imgPackCost = Background(pill, Ink::PrimarySoft, kPill);
  card.txtPackCost =
      Text(pill, "Cost", "", Type::Heading.Weighted(FontWeight::Bold).Centered().OneLine());
  card.txtPackCost->Rect().Fill(Padding::Symmetric(Space::Small, 0));
}

// A sticker on the card's top edge.
void AddBadge(JV_CardCTA& card) {
  SceneObject& badge = Group(card.Object(), "Badge");
  // Taken out of the row's layout, so that Place can put it at the corner without moving the other
  // children.
  Wishes(badge).SetIgnored(true);
  badge.Rect().Place(Anchor::TopRight, {-18, 7}, {74, 22});
  // Has to be a direct child of the badge, because the card shows and hides the badge through this
  // image's parent.
  card.imgDiscountRemoveAds = PaletteOf(Box(badge, "Ground", Ink::Primary, kPill));
  Box(badge, "Rim", Ink::Gold, {.radius = Shape::kRound, .stroke = 2});
  card.txtDiscount =
      Text(badge, "Caption", "", Type::Small.Weighted(FontWeight::ExtraBold).Centered().OneLine());
  card.txtDiscount->Rect().Fill(Padding::Symmetric(6, 0));

  Image& strike = Box(badge, "StrikeThrough", Ink::Danger, kPill);
  strike.Rect().Place(Anchor::Center, {}, {54, 1.5f}).SetRotation(10);
  // Kept in a field of its own, since it is switched separately from the rest of the badge.
  card.imgRemoveAdsStrikeTrhough = strike.Object();
}

}  // namespace

SceneObject& CardCTATemplate(SceneObject& parent) {
  SceneObject& root = Row(parent, "Offer", Space::Small, {Space::Small, 14, 0, 0});
  Wishes(root).FixHeight(kHeight);
  auto& card = root.Add<JV_CardCTA>();
  AddFace(card);
  AddThumbnail(card);
  AddDescription(card);
  AddPrice(card);
  AddBadge(card);
  card.btn = MakeButton(root);
  card.btn->targetGraphic = card.cardCTAImage->imgReference();
  return root;
}

}  // namespace Jorvane
