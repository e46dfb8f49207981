#pragma once

#include <string>
#include <vector>

#include "content/localization/localization_key_group.h"
#include "core/services/component_reference.h"
#include "platform/widgets/label.h"

namespace Jorvane {

// Keeps the label on its own object showing a key's text in the player's language. With a blank key
// it leaves the label alone.
class LocalizedText : public ComponentReference<Label> {
 public:
  explicit LocalizedText(std::string textKey = "", std::vector<std::string> arguments = {})
      : key(std::move(textKey)), args(std::move(arguments)) {}

  // Keeps the arguments.
  void Set(std::string textKey);
  void Set(std::string textKey, std::vector<std::string> arguments);
  void Set(const LocalizationKeyGroup& group) { Set(group.key, group.args); }
  // Shows a text that no language change touches, until a key is set again.
  void ForceText(std::string txt);
  void UpdateText();

  // What the label shows.
  std::string text();
  void SetText(std::string txt);

  std::string key;
  std::vector<std::string> args;

 private:
  void OnEnable() override;
  void OnStart() override { UpdateText(); }
  void OnDisable() override;
  void OnLanguageFilesChanged() { UpdateText(); }
};

}  // namespace Jorvane
