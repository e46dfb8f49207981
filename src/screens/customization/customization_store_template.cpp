/*
 * Builds the scene tree of the customization sheet and hands the store component the references it
 * works through. The row builders are stored as templates rather than called here, so a row exists
 * only once the store instantiates it, and each carries the item builder that its row later uses
 * to make its tiles. Column count and tile size come from the content width alone, so the grid's
 * cells and the tiles inside them agree without passing sizes around. The two progress bars and
 * the empty notice start inactive.
 */
#include <algorithm>

#include "screens/customization/customization_store.h"
#include "screens/customization/store_categories.h"
#include "ui/effects/bars.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using namespace kit;

constexpr float kTile = 96;
constexpr float kTileGap = 12;
constexpr float kCaptionHeight = 22;
// The selection ring lies inside the tile, around the thumbnail.
constexpr float kRingInset = 5;
constexpr Shape kPill{.radius = Shape::kRound};

// As many tiles as fit across the content, stretched to fill it.
int Columns() {
  // A row of n tiles has only n - 1 gaps, so one gap is added to the width before dividing by tile
  // plus gap. A content width of 420 gives 432 / 108 = 4 columns; 400 gives 412 / 108, cut down to
  // 3. The minimum of one also keeps TileSize from dividing by zero.
  return std::max(1, static_cast<int>((ContentWidth() + kTileGap) / (kTile + kTileGap)));
}

float TileSize() {
  const int columns = Columns();
  // What the gaps leave is shared equally: at a width of 400, three columns give (400 - 24) / 3,
  // about 125. A tile falls below kTile only when the content itself is narrower than that.
  return (ContentWidth() - (columns - 1) * kTileGap) / columns;
}

// A ring around the thumbnail, and a tick in its corner.
SceneObject& SelectedMark(SceneObject& tile) {
  constexpr float kBadge = 24;
  SceneObject& mark = Group(tile, "SelectedMark");
  // The ring runs kRingInset outside the thumbnail's well, so its corner radius grows by the same
  // amount and the two curves stay parallel.
  Overlay(mark, "Ring", Ink::Primary, {.radius = Radius::Card + kRingInset, .stroke = 3});
  Image& badge = Box(mark, "Badge", Ink::Primary, kPill);
  badge.Rect().Place(Anchor::TopRight, {0, 0}, {kBadge, kBadge});
  Overlay(badge.Object(), "Edge", Ink::Surface, {.radius = Shape::kRound, .stroke = 2});
  Icon(badge.Object(), "check", Ink::OnDark, 16);
  return mark;
}

// The parts that every kind of item shares. It must fill ItemButton, IconAB and SelectedMark,
// because the item's Init and SetSelected use them unchecked. The tile is pinned to the top of the
// item, so a cell taller than the tile has its spare height below, where a caption can go.
template <std::derived_from<ACustomizationStoreItem> Item>
Item& ItemTemplate(SceneObject& parent) {
  SceneObject& root = Group(parent, "Item");
  auto& item = root.Add<Item>();
  item.ItemButton = MakeButton(root);

  const float tile = TileSize();
  SceneObject& frame = Group(root, "Tile");
  frame.Rect().Place(Anchor::Top, {}, {tile, tile});
  Box(frame, "Well", Ink::Well, {.radius = Radius::Card}).Rect().Fill(Padding::All(kRingInset));
  item.IconAB = Picture(frame, "Thumbnail");
  item.IconAB->Rect().Fill(Padding::All(kRingInset));
  item.SelectedMark = SelectedMark(frame);
  return item;
}

SceneObject& AudioItemTemplate(SceneObject& parent) {
  auto& item = ItemTemplate<CustomizationStoreAudioItem>(parent);
  // The text stays empty until the item's Init sets its key. The caption takes the strip at the
  // bottom that AudioRowTemplate adds to the cell height; both use kCaptionHeight, and a smaller
  // cell would push the caption over the thumbnail.
  item.Label = Text(item.Object(), "Name", "", Type::Caption.Centered().OneLine());
  item.Label->Rect().Dock(Anchor::Bottom, kCaptionHeight);
  return item.Object();
}

template <std::derived_from<ACustomizationStoreItem> Item>
SceneObject& PictureItemTemplate(SceneObject& parent) {
  return ItemTemplate<Item>(parent).Object();
}

// A title, and the variants in a grid below it: all of them in view at once, so that none hides
// off to the side and the sheet is the only thing that scrolls.
template <typename Row>
SceneObject& RowTemplate(SceneObject& parent, Template itemTemplate, float captionHeight = 0) {
  SceneObject& root = Column(parent, "Category", Space::Small);
  auto& row = root.Add<Row>();
  row.Label = Text(root, "Title", "", Type::Heading.OneLine());
  row.contentParent = Group(root, "Items");
  // The type of contentParent depends on Row, so the template keyword is needed for the angle
  // bracket to be parsed as a template argument list.
  row.contentParent->template Add<GridLayout>(
      Columns(), Vec2{TileSize(), TileSize() + captionHeight}, Vec2{kTileGap, kTileGap});
  row.itemTemplate = std::move(itemTemplate);
  return root;
}

SceneObject& AudioRowTemplate(SceneObject& parent) {
  return RowTemplate<CustomizationStoreAudioCategory>(parent, AudioItemTemplate, kCaptionHeight);
}

SceneObject& CustomPieceRowTemplate(SceneObject& parent) {
  return RowTemplate<CustomizationStoreCustomPieceCategory>(
      parent, PictureItemTemplate<CustomizationStoreCustomPieceItem>);
}

SceneObject& BackgroundRowTemplate(SceneObject& parent) {
  return RowTemplate<CustomizationStoreBackgroundCategory>(
      parent, PictureItemTemplate<CustomizationStoreBackgroundItem>);
}

SceneObject& AvatarRowTemplate(SceneObject& parent) {
  return RowTemplate<CustomizationStoreAvatarCategory>(
      parent, PictureItemTemplate<CustomizationStoreAvatarItem>);
}

// A caption over a bar that fills as the downloads arrive, in the middle of its parent, which it
// covers. Starts inactive.
JV_ProgressBar& ProgressBar(SceneObject& parent, std::string name, std::string_view key) {
  constexpr Vec2 kTrack{200, 6};
  SceneObject& root = Group(parent, std::move(name));
  auto& column = Column(root, "Column", Space::Medium).Require<VerticalLayout>();
  // The track keeps its own 200 units instead of being widened to the column.
  column.SetStretchAcross(false);
  column.SetAlignment(Anchor::Center);
  column.Rect().Place(Anchor::Center, {}, {ContentWidth(), 80});
  Text(column.Object(), "Caption", key, Type::Body.Centered(), Ink::Muted);
  SceneObject& track = Sized(Box(column.Object(), "Track", Ink::Well, kPill).Object(), kTrack);
  Image& fill = Box(track, "Fill", Ink::Primary, kPill);
  fill.SetFillAmount(0);

  auto& bar = root.Add<JV_ProgressBar>();
  bar.progress = fill;
  root.SetActive(false);
  return bar;
}

}  // namespace

SceneObject& CustomizationStoreTemplate(SceneObject& parent) {
  auto [root, window, body] =
      BottomSheet(parent, "CustomizationStore", JV_ModalWindowBottomSheetType::FULLSCREEN);
  window.SetTitle(LocalizationKeyGroup("JV_MainMenu_Customization"));
  auto& store = root.Add<JV_CustomizationStore>();
  store.bottomSheet = window;
  store.btnClose = window.btnClose;
  store.btnSave = WindowButton(window, "Save", "JV_CustomizationStore_Save");

  store.CategoriesParent = ContentList(body, "Categories", Space::Wide);
  // The bars and the notice become siblings of the list, not children, so that the list does not
  // lay them out among the rows.
  SceneObject& viewport = *store.CategoriesParent->Parent();
  store.progressBar = ProgressBar(viewport, "Preloading", "JV_CustomizationStore_Preloading");
  SceneObject& empty =
      Text(viewport, "Empty", "JV_CustomizationStore_Empty", Type::Body.Centered(), Ink::Muted)
          .Object();
  empty.Rect().Place(Anchor::Center, {}, {ContentWidth(), 80});
  empty.SetActive(false);
  store.emptyNotice = empty;
  // It veils the rows while the choices download, so that no tap reaches them.
  store.saveProgressBar = ProgressBar(viewport, "Saving", "JV_CustomizationStore_Saving");
  Background(store.saveProgressBar->Object(), Ink::Surface.Faded(0.9f)).takesHits = true;

  store.audioCategoryTemplate = AudioRowTemplate;
  store.customPieceCategoryTemplate = CustomPieceRowTemplate;
  store.backgroundCategoryTemplate = BackgroundRowTemplate;
  store.avatarCategoryTemplate = AvatarRowTemplate;
  // Both custom piece templates make the same row type, so one builder serves them; the store
  // keeps the rows in separate fields.
  store.additionalCustomPieceCategoryTemplate = CustomPieceRowTemplate;
  return root;
}

}  // namespace Jorvane
