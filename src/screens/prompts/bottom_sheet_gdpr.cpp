/*
 * Builds a medium sheet with a 96 by 96 picture, which is filled from the game settings when the
 * component is created.
 */
#include "screens/prompts/bottom_sheet_gdpr.h"

#include "core/settings/game_settings.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {

// The template assigns gdprIcon only after adding the component, so this relies on being called
// once the template has done its work.
void JV_BottomSheetGDPR::OnCreate() {
  gdprIcon->Set(JV_GameSettings::Get().consentImg);
}

SceneObject& BottomSheetGDPRTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kIcon = 96;
  auto sheet = BottomSheet(parent, "ConsentSheet", JV_ModalWindowBottomSheetType::MEDIUM);
  sheet.window.SetTitle(LocalizationKeyGroup("JV_Consent_Notice"));
  auto& consent = sheet.root.Add<JV_BottomSheetGDPR>();
  consent.bottomSheet = sheet.window;
  SceneObject& content = ContentList(sheet.body, "Consent", Space::Medium);
  consent.gdprIcon = Picture(content, "Icon");
  Sized(consent.gdprIcon->Object(), {kIcon, kIcon});
  return sheet.root;
}

}  // namespace Jorvane
