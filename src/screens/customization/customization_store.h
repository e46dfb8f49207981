#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

namespace Jorvane {

class ACustomizationStoreCategory;
class Button;
class CustomizationCategory;
class CustomizationConfig;
class CustomizationStoreAudioCategory;
class CustomizationStoreAvatarCategory;
class CustomizationStoreBackgroundCategory;
class CustomizationStoreCustomPieceCategory;
class JV_ModalWindowBottomSheet;
class JV_ProgressBar;

// The sheet in which the player picks a variant of each customization: music, card backs, table,
// card faces and avatars. It first brings every thumbnail to the device behind a progress bar, then
// shows a row for each category. Save fetches and applies what changed; closing applies nothing,
// and drops the downloads that the taps queued and that have not started.
class JV_CustomizationStore : public Component {
 public:
  void Prompt();

  // Configured, with a choice to make.
  static bool IsCustomizationCategoryValid(const CustomizationCategory* category);

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Ref<SceneObject> CategoriesParent;
  Ref<JV_ProgressBar> progressBar;
  Ref<JV_ProgressBar> saveProgressBar;
  // Optional: shown when there is no row.
  Ref<SceneObject> emptyNotice;
  Template audioCategoryTemplate;
  Template customPieceCategoryTemplate;
  Template backgroundCategoryTemplate;
  Template avatarCategoryTemplate;
  Template additionalCustomPieceCategoryTemplate;
  Ref<Button> btnSave;
  Ref<Button> btnClose;

  Ref<CustomizationStoreAudioCategory> audioCategory;
  Ref<CustomizationStoreCustomPieceCategory> customPiecesCategory;
  Ref<CustomizationStoreBackgroundCategory> backgroundCategory;
  Ref<CustomizationStoreAvatarCategory> avatarsCategory;
  Ref<CustomizationStoreCustomPieceCategory> additionalCustomPiecesCategory;
  // Category name to row, in the order the rows were made.
  std::vector<std::pair<std::string, Ref<ACustomizationStoreCategory>>> Categories;

 private:
  Task<> OnBeforeShow();
  void OnPreloadComplete();
  void Init();

  void CreateAudioCategory(const CustomizationCategory& category);
  void CreateCustomPieceCategory(const CustomizationCategory& category);
  void CreateBackgroundCategory(const CustomizationCategory& category);
  void CreateAdditionalCustomPieceCategory(const CustomizationCategory& category);
  void CreateAvatarCategory(const CustomizationCategory& category);
  template <typename Row>
  Row& CreateCategory(const Template& rowTemplate, const CustomizationCategory& category);

  void OnCloseClicked();
  Task<> OnSaveClicked();
  void ShowLoadingAnimation();

  // The configuration that the rows were made from, kept whole while they point into it.
  std::shared_ptr<const CustomizationConfig> config_;
};

SceneObject& CustomizationStoreTemplate(SceneObject& parent);

}  // namespace Jorvane
