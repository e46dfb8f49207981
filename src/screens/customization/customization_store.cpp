/*
 * Runs the sheet in which the player picks sounds, pieces, backgrounds and avatars. `Prompt` shows
 * it with a progress bar while thumbnails load; then `Init` adds a row for each category on offer.
 * The rows hold the choices until saving, when those that changed are collected and applied
 * together. Closing the sheet, or saving without a change, clears the download queue.
 */
#include "screens/customization/customization_store.h"

#include "content/downloads/remote_bundle_manager.h"
#include "core/log/debug.h"
#include "monetization/customization/customization_controller.h"
#include "platform/engine/waits.h"
#include "platform/widgets/pointer.h"
#include "screens/customization/store_categories.h"
#include "ui/effects/bars.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {
namespace {

JV_CustomizationController& Controller() {
  return JV_CustomizationController::instance();
}

void FollowDownloads(JV_ProgressBar& bar) {
  bar.Object().SetActive(true);
  bar.SetDataProvider(&RemoteBundleManager::Progress, &RemoteBundleManager::ProgressInfo);
}

}  // namespace

void JV_CustomizationStore::Prompt() {
  btnSave->onClick.Subscribe(*this, [this] { OnSaveClicked(); });
  // The close button and the backdrop both close the sheet through it.
  bottomSheet->Closed.Subscribe(*this, &JV_CustomizationStore::OnCloseClicked);
  // Not awaited, so the sheet appears while the thumbnails are still loading.
  OnBeforeShow();
  bottomSheet->Show();
}

bool JV_CustomizationStore::IsCustomizationCategoryValid(const CustomizationCategory* category) {
  // One product leaves nothing to choose between, so at least two are needed.
  return category && category->Products.size() > 1;
}

Task<> JV_CustomizationStore::OnBeforeShow() {
  FollowDownloads(*progressBar);
  // The preload belongs to the service and may end after this sheet has gone.
  co_await Controller().PreloadThumbnails([self = Ref(this)] {
    // `self` is empty once this component has gone, and the callback then does nothing.
    if (self) self->OnPreloadComplete();
  });
}

void JV_CustomizationStore::OnPreloadComplete() {
  progressBar->Object().SetActive(false);
  Init();
}

void JV_CustomizationStore::Init() {
  config_ = Controller().Config;
  if (config_) {
    const CustomizationConfig& config = *config_;
    if (IsCustomizationCategoryValid(config.SndBackgrounds))
      CreateAudioCategory(*config.SndBackgrounds);
    if (IsCustomizationCategoryValid(config.CustomPieces))
      CreateCustomPieceCategory(*config.CustomPieces);
    if (IsCustomizationCategoryValid(config.Backgrounds))
      CreateBackgroundCategory(*config.Backgrounds);
    // Additional pieces and avatars only have to be present: unlike the categories above, they get
    // a row even with a single product.
    if (config.AdditionalCustomPieces)
      CreateAdditionalCustomPieceCategory(*config.AdditionalCustomPieces);
    if (config.Avatars) CreateAvatarCategory(*config.Avatars);
  }
  // Also shown when there is no configuration, since no rows are added then.
  if (emptyNotice) emptyNotice->SetActive(Categories.empty());
}

template <typename Row>
Row& JV_CustomizationStore::CreateCategory(const Template& rowTemplate,
                                           const CustomizationCategory& category) {
  Row& row = Instantiate<Row>(rowTemplate, *CategoriesParent);
  // `Categories` is the list that saving goes through, so a row missing from it would never have
  // its choice applied.
  Categories.emplace_back(category.Name, row);
  row.Init(category);
  return row;
}

void JV_CustomizationStore::CreateAudioCategory(const CustomizationCategory& category) {
  audioCategory = CreateCategory<CustomizationStoreAudioCategory>(audioCategoryTemplate, category);
}

void JV_CustomizationStore::CreateCustomPieceCategory(const CustomizationCategory& category) {
  customPiecesCategory =
      CreateCategory<CustomizationStoreCustomPieceCategory>(customPieceCategoryTemplate, category);
}

void JV_CustomizationStore::CreateBackgroundCategory(const CustomizationCategory& category) {
  backgroundCategory =
      CreateCategory<CustomizationStoreBackgroundCategory>(backgroundCategoryTemplate, category);
}

void JV_CustomizationStore::CreateAdditionalCustomPieceCategory(
    const CustomizationCategory& category) {
  additionalCustomPiecesCategory = CreateCategory<CustomizationStoreCustomPieceCategory>(
      additionalCustomPieceCategoryTemplate, category);
}

void JV_CustomizationStore::CreateAvatarCategory(const CustomizationCategory& category) {
  avatarsCategory =
      CreateCategory<CustomizationStoreAvatarCategory>(avatarCategoryTemplate, category);
}

void JV_CustomizationStore::OnCloseClicked() {
  Controller().ClearDownloadQueue();
}

Task<> JV_CustomizationStore::OnSaveClicked() {
  JV_CustomizationController::Selection changed;
  for (const auto& [name, row] : Categories) {
    // A row that no longer exists is skipped, and so is one whose option is unchanged. If two of
    // five rows changed, the selection has two entries.
    if (row && row->OptionValueChanged())
      changed.emplace_back(row->GetCategory().Name, row->GetCurrentItemOptionValue());
  }
  if (changed.empty()) {
    Controller().ClearDownloadQueue();
    bottomSheet->Hide();
    co_return;
  }

  ShowLoadingAnimation();
  // Gives the progress bar a frame to appear before the work starts.
  co_await NextFrame();
  try {
    co_await Controller().ApplyCustomizationSelection(std::move(changed));
  } catch (const TaskCancelled&) {
    // Passed on so that a cancellation is not logged as a failure. The sheet is not hidden from
    // here in that case.
    throw;
  } catch (const std::exception& error) {
    // A failure is logged and the queue cleared, then the sheet is hidden just as after a success.
    Debug::LogException(error, ExceptionSource::JV);
    Controller().ClearDownloadQueue();
  }
  bottomSheet->Hide();
}

void JV_CustomizationStore::ShowLoadingAnimation() {
  FollowDownloads(*saveProgressBar);
  // Keeps the player from saving a second time or closing the sheet while the selection is being
  // applied.
  btnSave->SetInteractable(false);
  btnClose->SetInteractable(false);
  // Nor may the backdrop close the sheet while it saves.
  if (auto* backdrop = bottomSheet->blocker->Object().Get<ClickArea>()) backdrop->SetEnabled(false);
}

}  // namespace Jorvane
