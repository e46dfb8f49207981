/*
 * Runs the customization store from its configuration to what is saved: a test sets a config,
 * opens the sheet, taps tiles by name and closes or saves. It then compares the rows on screen,
 * the variant in effect, the preferences and the downloaded files. The sheet is looked up in the
 * scene afresh each time, so its absence shows that it has closed. Smaller tests check the names
 * derived for pictures and texts, and one category row without the sheet.
 */
#include "screens/customization/customization_store.h"

#include <gmock/gmock.h>

#include "content/localization/localization_controller.h"
#include "core/remote_config/remote_config.h"
#include "monetization/customization/customization_controller.h"
#include "platform/engine/preferences.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/scroll_view.h"
#include "screens/customization/store_categories.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "support/backend_fixture.h"
#include "support/bundles.h"
#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A row as the player sees it: the variants offered, and the one marked as chosen ("" for none).
struct Row {
  std::string category;
  std::vector<std::string> variants;
  std::string selected;

  friend bool operator==(const Row&, const Row&) = default;
  // Lets a failed comparison print the row in readable form.
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    out << row.category << " [";
    for (const auto& variant : row.variants) out << variant << " ";
    return out << "] selected " << row.selected;
  }
};

// Backgrounds: the shipped "Default" and two downloads.
constexpr std::string_view kBackgrounds = R"({"Backgrounds": {"BundleName": "backgrounds",
    "DefaultVariantName": "Default", "Variants": [{"VariantName": "Default"},
    {"VariantName": "Ruby", "Remote": true}, {"VariantName": "Walnut", "Remote": true}]}})";

// The store on the dialog canvas, with the embedded services behind it.
class CustomizationStoreTest : public BackendTest {
 protected:
  explicit CustomizationStoreTest(drive::Settings settings = {})
      : BackendTest(std::move(settings)) {
    UserData::InitUserData();
    JV_LocalizationController::instance().InitializeService();
    RemoteConfig::SetSource({.text = [](const std::string&) { return std::string(); }});
    Instantiate(DialogCanvasTemplate, SceneObject::World());
  }

  static void Configure(std::string_view text) {
    // Replaces the whole config at once. The tests call it before Open, so that the sheet is built
    // from the new one.
    JV_CustomizationController::instance().Config =
        std::make_shared<const CustomizationConfig>(FromJsonText<CustomStoreRemoteConfig>(text));
  }
  static std::string InEffect(std::string_view category) {
    // The category must be part of the current config, as the result of the lookup is used
    // directly.
    return JV_CustomizationController::instance().Config->GetCategory(category)->LoadValue();
  }

  void Open() {
    DialogCanvasController::RequestCustomizationPrompt();
    // Gives the sheet time to appear and its tiles time to load before the rows are read.
    RunFor(1);
  }
  static JV_CustomizationStore* Store() {
    SceneObject* sheet =
        SceneObject::World().Find("DialogCanvas/Sheets/Customization/CustomizationStore");
    // Null while no sheet is open, which is what ExpectClosed waits for. Rows needs an open one.
    return sheet ? sheet->Get<JV_CustomizationStore>() : nullptr;
  }
  static std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const auto& [name, row] : Store()->Categories) {
      Row& seen = rows.emplace_back(Row{name});
      for (const auto& item : row->Object().Find("Items")->Children()) {
        seen.variants.push_back(item->Name());
        // Reads the mark from the scene rather than the row's own state, so it tells what is
        // displayed. Without an active mark, selected stays empty.
        if (item->Find("Tile/SelectedMark")->IsActive()) seen.selected = item->Name();
      }
    }
    return rows;
  }
  // Waits for the sheet to hide and go.
  void ExpectClosed() {
    EXPECT_TRUE(RunUntil([] { return Store() == nullptr; }, 10));
  }
};

TEST(CustomizationStoreItems, NameTheirPicturesAndTextsAfterTheirVariant) {
  const struct {
    std::string category, variant;
    bool selected;
    std::string sprite;
  } audio[] = {
      {"sndbackground", "Off", true, "NoMusicBtn-On"},
      {"sndbackground", "Off", false, "NoMusicBtn-Off"},
      {"sndfx", "Off", true, "NoSoundBtn-On"},
      {"sndfx", "Off", false, "NoSoundBtn-Off"},
      {"sndbackground", "meadow", true, "MeadowMusicBtn-On"},
      {"SndFx", "jazzTrio", false, "JazzTrioMusicBtn-Off"},
  };
  for (const auto& c : audio) {
    CustomizationStoreAudioItem item;
    item.categoryName = c.category;
    EXPECT_EQ(item.GetButtonSpriteAlias(c.variant, c.selected), c.sprite) << c.variant;
  }

  CustomizationStoreBackgroundItem background;
  CustomizationStoreAvatarItem avatar;
  CustomizationStoreCustomPieceItem piece;
  // The casts give the list one element type; pointers to three different classes could not form
  // it.
  for (ACustomizationStoreItem* item : {static_cast<ACustomizationStoreItem*>(&background),
                                        static_cast<ACustomizationStoreItem*>(&avatar),
                                        static_cast<ACustomizationStoreItem*>(&piece)}) {
    item->categoryName = "backgrounds";
    item->optionName = "Ruby";
    EXPECT_EQ(item->GetAssetBundleName(), "backgrounds_thumbnail_Ruby");
  }
  // These names carry no ending for the selected state, unlike the audio ones, and only the
  // background's has a hyphen before "Thumbnail".
  EXPECT_EQ(background.GetButtonSpriteAlias("Ruby", true), "Background-Thumbnail-Ruby");
  EXPECT_EQ(avatar.GetButtonSpriteAlias("Animals", false), "AvatarThumbnail-Animals");
  EXPECT_EQ(piece.GetButtonSpriteAlias("Royal", true), "CustomPieceThumbnail-Royal");

  // Each part between underscores gets a capital and is otherwise lowered, so the case used in the
  // config doesn't matter.
  EXPECT_EQ(CategoryLabelKey("sndbackground"), "JV_GameOption_Sndbackground_Title");
  EXPECT_EQ(CategoryLabelKey("custom_PIECES"), "JV_GameOption_Custom_Pieces_Title");
}

TEST_F(CustomizationStoreTest, OffersARowForEachCategoryWithAChoice) {
  const struct {
    std::string_view config;
    std::vector<Row> rows;
  } cases[] = {
      {"{}", {}},
      {R"({"SndBackgrounds": {"BundleName": "sndbackground", "DefaultVariantName": "Default",
           "Variants": [{"VariantName": "Default"}]}})",
       {}},
      // Avatars and the second pieces are offered even with nothing to choose from.
      {R"({"Avatars": {"BundleName": "avatars", "DefaultVariantName": "Default",
           "Variants": [{"VariantName": "Default"}]}})",
       {{"avatars", {"Default"}, "Default"}}},
      // In the store's order, whatever the order of the text.
      {R"({"AdditionalCustomPieces": {"BundleName": "cards", "DefaultVariantName": "Default",
           "Variants": [{"VariantName": "Default"}]},
           "SndBackgrounds": {"BundleName": "sndbackground", "DefaultVariantName": "Default",
           "Variants": [{"VariantName": "Default"}, {"VariantName": "Off"}]}})",
       {{"sndbackground", {"Default", "Off"}, "Default"}, {"cards", {"Default"}, "Default"}}},
  };
  // The cases share one scene, so the sheet must be gone before the next config is set; otherwise
  // the old rows could be read again.
  for (const auto& c : cases) {
    Configure(c.config);
    Open();
    EXPECT_THAT(Rows(), testing::ElementsAreArray(c.rows)) << c.config;
    // The notice must appear exactly when there is no row at all.
    EXPECT_EQ(Store()->emptyNotice->IsActive(), c.rows.empty());
    Tap("CustomizationStore/Close");
    ExpectClosed();
  }
}

TEST_F(CustomizationStoreTest, BringsTheThumbnailsAndMarksTheVariantInEffect) {
  Configure(kBackgrounds);
  // The saved name is in lower case on purpose of the check: it must still mark "Walnut".
  Preferences::SetString("backgrounds", "walnut");
  // The variant's own bundle is put on the device beforehand, apart from its thumbnail, which
  // opening the store has to bring.
  Download("backgrounds.walnut_md");
  Open();
  EXPECT_THAT(Rows(), ElementsAre(Row{"backgrounds", {"Default", "Ruby", "Walnut"}, "Walnut"}));
  EXPECT_TRUE(exists(DownloadPath("backgrounds_thumbnail_ruby.default_md")));
  // Opening fetches the thumbnail only; the variant itself is not downloaded for being offered.
  EXPECT_FALSE(exists(DownloadPath("backgrounds.ruby_md")));
}

TEST_F(CustomizationStoreTest, ASaveAppliesWhatChangedAndClosingNothing) {
  std::vector<std::string> modified;
  JV_CustomizationController::OnCustomizationOptionModified.Subscribe(
      [&](const std::string& name) { modified.push_back(name); });
  Configure(kBackgrounds);
  Open();
  // Choosing another variant and then going back leaves nothing changed, so the save must report
  // no modification.
  Tap("backgrounds/Items/Ruby");
  Tap("backgrounds/Items/Default");
  Tap("Save");
  ExpectClosed();
  EXPECT_THAT(modified, IsEmpty());

  Open();
  Tap("backgrounds/Items/Walnut");
  Tap("CustomizationStore/Close");
  ExpectClosed();
  EXPECT_EQ(InEffect("backgrounds"), "Default");

  Open();
  Tap("backgrounds/Items/Ruby");
  Tap("Save");
  ExpectClosed();
  EXPECT_EQ(InEffect("backgrounds"), "Ruby");
  EXPECT_EQ(Preferences::GetString("backgrounds"), "Ruby");
  // The list is not cleared in between, so this single entry covers all three visits: neither the
  // undone choice nor the closed sheet added one.
  EXPECT_THAT(modified, ElementsAre("backgrounds"));
  EXPECT_TRUE(exists(DownloadPath("backgrounds.ruby_md")));

  Open();
  // A newly opened sheet must mark what was saved, not what it showed at first.
  EXPECT_THAT(Rows(), ElementsAre(Row{"backgrounds", {"Default", "Ruby", "Walnut"}, "Ruby"}));
}

// A row that scrolls sideways, narrower than its three tiles.
TEST_F(CustomizationStoreTest, ARowThatScrollsOpensOnTheVariantInEffect) {
  Configure(kBackgrounds);
  Preferences::SetString("backgrounds", "Walnut");
  // The test runs no frames after Init, so the files the tiles need are put in place first.
  for (const char* file : {"backgrounds.walnut_md", "backgrounds_thumbnail_ruby.default_md",
                           "backgrounds_thumbnail_walnut.default_md"}) {
    Download(file);
  }

  SceneObject& viewport = kit::Sized(kit::Group(SceneObject::World(), "Strip"), {100, 100});
  viewport.Add<Image>().takesHits = true;
  viewport.Add<Mask>();
  SceneObject& content = kit::Row(viewport, "Items", 10);
  // The fitter makes the strip as wide as its tiles, 3 * 80 + 2 * 10 = 260, against a view of 100.
  content.Add<SizeFitter>(Axis::Horizontal);
  auto& scroll = viewport.Add<ScrollView>();
  scroll.viewport = viewport.Rect();
  scroll.content = content.Rect();
  scroll.horizontal = true;
  scroll.vertical = false;

  auto& row = kit::Group(SceneObject::World(), "Row").Add<CustomizationStoreBackgroundCategory>();
  row.Label = kit::Text(row.Object(), "Title", "", kit::Type::Heading);
  row.contentParent = content;
  row.scrollRect = scroll;
  // Builds the least a tile needs here: a button, a picture and a mark, assigned to the item's
  // fields before the tile is returned.
  row.itemTemplate = [](SceneObject& parent) -> SceneObject& {
    SceneObject& tile = kit::Sized(kit::Group(parent, "Item"), {80, 80});
    auto& item = tile.Add<CustomizationStoreBackgroundItem>();
    item.ItemButton = kit::MakeButton(tile);
    item.IconAB = kit::Picture(tile, "Thumbnail");
    item.SelectedMark = kit::Group(tile, "SelectedMark");
    return tile;
  };
  // Taken before Init, to show later that only the horizontal position was changed.
  const float y = content.Rect().LocalPosition().y;
  row.Init(*JV_CustomizationController::instance().Config->Backgrounds);

  // Checked first because the lines below read through it.
  ASSERT_TRUE(row.CurrentItem);
  EXPECT_EQ(row.CurrentItem->optionName, "Walnut");
  // Two tiles and two gaps come before it, 2 * (80 + 10) = 180, so it lies out of view until the
  // row is scrolled.
  const float walnut = row.CurrentItem->Object().Rect().LocalPosition().x;
  EXPECT_GT(walnut + 80, 100);  // past the right edge
  // The strip moves left by the tile's place in it, with the viewport's own position taken into
  // account.
  EXPECT_FLOAT_EQ(content.Rect().LocalPosition().x, -(viewport.Rect().LocalPosition().x + walnut));
  EXPECT_FLOAT_EQ(content.Rect().LocalPosition().y, y);
}

class OfflineCustomizationStoreTest : public CustomizationStoreTest {
 protected:
  // The same fixture with the backend out of reach, so only shipped or already downloaded files
  // can be used.
  OfflineCustomizationStoreTest() : CustomizationStoreTest({.online = false}) {}
};

TEST_F(OfflineCustomizationStoreTest, OffersWhatIsOnTheDeviceAndSaysWhenAChoiceCannotBeHad) {
  Configure(kBackgrounds);
  Download("backgrounds_thumbnail_walnut.default_md");
  Open();
  // Ruby is left out because its thumbnail is neither on the device nor to be had. Walnut's is
  // there, so it is offered although the variant itself is missing.
  EXPECT_THAT(Rows(), ElementsAre(Row{"backgrounds", {"Default", "Walnut"}, "Default"}));

  Tap("backgrounds/Items/Walnut");
  Tap("Save");
  // The save cannot fetch the variant, so a message comes up and has to be confirmed before the
  // sheet closes.
  Tap(RunUntilReachable({"btnOK"}, 10));
  ExpectClosed();
  EXPECT_EQ(InEffect("backgrounds"), "Default");
  // The failed choice must not be stored either, or it would count as chosen at a later start.
  EXPECT_FALSE(Preferences::HasKey("backgrounds"));
}

TEST_F(OfflineCustomizationStoreTest, AVariantInEffectWithoutItsThumbnailLeavesNoneMarked) {
  Configure(R"({"Backgrounds": {"BundleName": "backgrounds", "DefaultVariantName": "Default",
      "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby"}]},
      "Avatars": {"BundleName": "avatars", "DefaultVariantName": "Default",
      "Variants": [{"VariantName": "Default"}, {"VariantName": "Animals"}]}})");
  Preferences::SetString("backgrounds", "Ruby");
  // Only the variant's bundle is present: enough for Ruby to be in effect, but not for its tile to
  // be shown.
  Download("backgrounds.ruby_md");
  Open();
  EXPECT_EQ(InEffect("backgrounds"), "Ruby");
  // The mark must not fall back to "Default", which would claim a choice that is not in effect.
  // The other category is unaffected and marks its own default.
  EXPECT_THAT(Rows(), ElementsAre(Row{"backgrounds", {"Default"}, ""},
                                  Row{"avatars", {"Default"}, "Default"}));

  // Nothing was tapped, so nothing changes; a tap on the default brings it back.
  Tap("Save");
  ExpectClosed();
  EXPECT_EQ(InEffect("backgrounds"), "Ruby");
  Open();
  // With Ruby in effect, tapping the default is a real change, even though it is the only tile in
  // the row.
  Tap("backgrounds/Items/Default");
  Tap("Save");
  ExpectClosed();
  EXPECT_EQ(InEffect("backgrounds"), "Default");
}

}  // namespace
}  // namespace Jorvane
