/*
 * Looks up a key's text and puts it on a label: on enabling, on a new key, and on the language
 * event, to which it is subscribed between `OnEnable` and `OnDisable`.
 */
#include "content/localization/localized_text.h"

#include "content/localization/localization_controller.h"
#include "platform/formats/strings.h"

namespace Jorvane {

void LocalizedText::Set(std::string textKey) {
  key = std::move(textKey);
  UpdateText();
}

void LocalizedText::Set(std::string textKey, std::vector<std::string> arguments) {
  // Stored first, since the other `Set` already formats with them.
  args = std::move(arguments);
  Set(std::move(textKey));
}

void LocalizedText::ForceText(std::string txt) {
  // Without a key, `UpdateText` leaves the forced text in place.
  key.clear();
  SetText(std::move(txt));
}

void LocalizedText::UpdateText() {
  if (!IsBlank(key)) SetText(JV_LocalizationController::GetString(key, args));
}

std::string LocalizedText::text() {
  const Label* label = referenceComponent();
  return label ? label->Text() : "";
}

void LocalizedText::SetText(std::string txt) {
  if (Label* label = referenceComponent()) label->SetText(std::move(txt));
}

void LocalizedText::OnEnable() {
  JV_LocalizationController::OnActiveLocalizationChanged.Subscribe(
      *this, &LocalizedText::OnLanguageFilesChanged);
  // Makes up for language changes missed while disabled.
  UpdateText();
}

void LocalizedText::OnDisable() {
  JV_LocalizationController::OnActiveLocalizationChanged.Unsubscribe(*this);
}

}  // namespace Jorvane
