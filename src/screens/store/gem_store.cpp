/*
 * Runs the gem store sheet from its opening through the purchases made in it. Prompt fills the
 * header, shows the sheet with a spinner and loads the offers; each usable entry becomes a card,
 * and the cards report back here when an action starts and ends. In between, a layer covers the
 * list and takes the taps. After each action the header is worked out again from the balance.
 */
#include "screens/store/gem_store.h"

#include "app/adapter/jorvane_adapter.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/store/store_item_conversion.h"
#include "platform/engine/waits.h"
#include "ui/dialogs/error_notice.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "ui/kit/spinner.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr float kGapHeight = 16;

int Balance() {
  return UserData::wallet().mainCurrency().amount();
}

float PreferredHeight(const SceneObject& object) {
  return MeasureObject(object, Axis::Vertical).preferred;
}

}  // namespace

void JV_GemStore::OnEnable() {
  JV_AdController::OnDisplayAdsChanged.Subscribe(*this, &JV_GemStore::OnDisplayAdsChanged);
}

void JV_GemStore::OnDisable() {
  JV_AdController::OnDisplayAdsChanged.Unsubscribe(*this);
}

Task<> JV_GemStore::Prompt(std::string storeName, std::string cheatName, int cost) {
  storeStarted = true;
  txtStoreName->Set("JV_GemStore_Name");
  sourceCheatName = std::move(cheatName);
  costOfItemInitiatedTheStore = cost;
  RefreshStoreHeader();

  co_await NextFrame();
  bottomSheet->Show();
  // The offers are laid out only when they have loaded. Otherwise the sheet stays until the notice
  // is answered, and the Ref covers a sheet that is gone by then.
  if (co_await LoadOffers(storeName)) co_return InitializeStore();
  ShowErrorNotice("JV_Generic_Error_Message_Store", [sheet = bottomSheet](ConfirmationOption) {
    if (sheet) sheet->Hide();
  });
}

Task<bool> JV_GemStore::LoadOffers(std::string storeName) {
  try {
    co_await UserData::GetCatalogItems(JorvaneAdapter::MainPlayfabCatalog(), /*silent=*/false);
    storeResult = (co_await PlayfabUtils::GetStoreItems(storeName, /*silent=*/false)).value();
    co_return true;
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::Unhandled);
    co_return false;
  }
}

void JV_GemStore::InitializeStore() {
  CreateStoreItems();
  loadingAnimation->SetActive(false);
  btnMoreAboutGems->onClick.Subscribe(*this, DialogCanvasController::RequestMoreAboutGemsDialog);
}

void JV_GemStore::RefreshStoreHeader() {
  if (sourceCheatName.empty()) {
    txtTitle->Set("JV_GemStore_MainTitle");
    txtDetails->Set("JV_GemStore_Default_Msg");
    return;
  }
  txtTitle->Set("JV_NotEnoughGems_MainTitle");
  txtDetails->Set(
      "JV_NotEnoughGems_Cheat_Msg",
      {std::to_string(Balance()), std::to_string(costOfItemInitiatedTheStore),
       JV_LocalizationController::GetString("JV_NotEnoughGems_Cheat_" + sourceCheatName)});
}

// Cards that fit are spread over the sheet by the gaps between them; more than that scroll.
void JV_GemStore::CreateStoreItems() {
  // The heights read below are right only once the sheet has been laid out.
  UpdateLayoutNow();
  float height = PreferredHeight(cardsParent->Child(0));
  // Three cards of 80 with 16 between them use 3 * 80 + 2 * 16 = 272, on top of the first child.
  // If the sum is more than the room, the fitter is turned on and the list grows past its view.
  for (const sdk::StoreItem& entry : storeResult.Store) height += CreateStoreItem(entry);
  const float room =
      cardsParent->Rect().Height() - cardsParent->Require<VerticalLayout>().GetPadding().Total().y;
  cardsParent->Require<SizeFitter>().SetEnabled(height > room);
}

float JV_GemStore::CreateStoreItem(const sdk::StoreItem& storeItem) {
  const StoreItemPtr item = ConvertStoreItemToJVStoreItemGem(storeItem);
  // An entry that cannot be converted, or an offer to remove ads when none are displayed, makes no
  // card and uses no height.
  if (!item) return 0;
  if (IsKind<JV_StoreItem_RemoveAds>(item) && !JV_AdController::DisplayAds()) return 0;

  auto& card = Instantiate<JV_CardCTA>(cardTemplate, *cardsParent);
  card.Object().SetName(item->itemId);
  storeDisplayItems.emplace_back(card);
  // The handlers hold a plain `this`: the cards are children of the sheet that carries this store,
  // and a card that is gone calls neither.
  card.Setup(
      item, [this](bool) { inProgressLayer->SetActive(true); },
      [this](bool success) { OnPurchaseComplete(success); });
  card.SetHighlighted(item->highlighted);
  // Compared by address, so the parameter must stay a reference to the element in `storeResult`; a
  // copy would never match.
  if (&storeItem == &storeResult.Store.back()) return PreferredHeight(card.Object());

  kit::Wishes(cardsParent->AddChild("FlexibleSplit"))
      .SetHeight({.min = kGapHeight, .preferred = kGapHeight, .flexible = 500});
  return PreferredHeight(card.Object()) + kGapHeight;
}

// The balance decides, not the outcome. With a cost of 50, going from 30 to 45 keeps the shortfall
// in the header, and reaching 50 brings back the default text.
void JV_GemStore::OnPurchaseComplete(bool /*success*/) {
  inProgressLayer->SetActive(false);
  if (Balance() >= costOfItemInitiatedTheStore) sourceCheatName.clear();
  RefreshStoreHeader();
}

void JV_GemStore::OnDisplayAdsChanged(bool displayAds) {
  // Acts only when ads have been turned off: the offer to remove them stays in the list but can no
  // longer be tapped.
  if (displayAds || !storeStarted) return;
  for (const Ref<JV_CardCTA>& card : storeDisplayItems) {
    if (IsKind<JV_StoreItem_RemoveAds>(card->jv_storeItem)) card->Deactivate();
  }
}

SceneObject& GemStoreTemplate(SceneObject& parent) {
  using namespace kit;
  // The shorter sheet leaves the gem counter in view, so the player sees what arrives.
  auto sheet = BottomSheet(parent, "GemStore", JV_ModalWindowBottomSheetType::MEDIUM);
  auto& store = sheet.root.Add<JV_GemStore>();
  store.bottomSheet = sheet.window;
  store.txtStoreName = sheet.window.txtTitle;
  store.cardTemplate = CardCTATemplate;

  const float side = (SheetWidth() - ContentWidth()) / 2;
  SceneObject& header =
      Row(sheet.body, "Header", Space::Medium, {side, side - Space::Medium, 0, Space::Tiny});
  SceneObject& texts = Grow(Column(header, "Texts", 2), Axis::Horizontal);
  store.txtTitle = Text(texts, "Headline", "", Type::Title.Sized(18).OneLine(), Ink::Primary);
  store.txtDetails = Text(texts, "Details", "", Type::Caption.Shrinking(), Ink::Muted);
  Wishes(store.txtDetails->Object()).FixHeight(34);
  store.btnMoreAboutGems = IconButton(header, "MoreAboutGems", "help", Ink::Primary);

  SceneObject& cards = ContentList(sheet.body, "Offers", 0);
  cards.Require<SizeFitter>().SetEnabled(false);
  // Filling the view makes the list's height the room that CreateStoreItems measures. The top
  // pivot keeps the upper edge in place when the list grows.
  cards.Rect().Fill().SetPivot(Anchor::Top);
  Gap(cards, Space::Small);
  store.cardsParent = cards;

  SceneObject& viewport = *cards.Parent();
  store.loadingAnimation = Spinner(viewport, "Loading");
  Image& veil = Box(viewport, "InProgress", Ink::Surface.Faded(0.8f));
  veil.takesHits = true;
  Spinner(veil.Object(), "Spinner");
  veil.Object().SetActive(false);
  store.inProgressLayer = veil.Object();
  return sheet.root;
}

}  // namespace Jorvane
