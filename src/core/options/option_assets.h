#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/options/game_option.h"
#include "core/remote_config/key_name.h"

// The options that settings assets declare. Each keeps its value in the preferences store, under
// its own name. None of them fails: what cannot be used is logged, and a default takes its place.

namespace Jorvane {

// The names of the framework's own options.
JV_ENUM(JV_Option, (sndbackground, 0), (sndfx, 1), (notificationPreference, 2));

// What options of every type have in common.
class JV_GameOptionAsset {
 public:
  virtual ~JV_GameOptionAsset() = default;

  std::string name;
  // Takes the default from `rcKey` whenever that holds a value.
  bool defaultValueFromRC = false;
  RCKey rcKey;
  // A change shows only in the next game, so the settings sheet offers to restart.
  bool AppliedOnNewGame = false;
};

template <typename T, typename Interface = IGameOption<T>>
class JV_GameOptionScriptable : public JV_GameOptionAsset, public Interface {
 public:
  std::string GetName() const override { return name; }
  T GetDefaultValue() const override;

  T defaultValue{};  // NOLINT(readability-redundant-member-init): T may be a number
};

extern template class JV_GameOptionScriptable<bool>;
extern template class JV_GameOptionScriptable<int>;
extern template class JV_GameOptionScriptable<std::string, IGameOptionList>;

class JV_GameOptionScriptableBool final : public JV_GameOptionScriptable<bool> {
 public:
  void SaveValue(bool value) override;
  bool LoadValue() const override;

  JV_RECORD(JV_GameOptionScriptableBool, (name), (defaultValue), (defaultValueFromRC), (rcKey),
            (AppliedOnNewGame));
};

class JV_GameOptionScriptableInteger final : public JV_GameOptionScriptable<int> {
 public:
  void SaveValue(int value) override;
  int LoadValue() const override;

  // For the slider. The option itself neither clamps nor rounds.
  int minValue = 0;
  int maxValue = 0;
  int step = 0;
  JV_RECORD(JV_GameOptionScriptableInteger, (name), (defaultValue), (defaultValueFromRC), (rcKey),
            (AppliedOnNewGame), (minValue), (maxValue), (step));
};

// Stores the position of the choice, so a later version may add choices only at the end.
class JV_GameOptionScriptableList final
    : public JV_GameOptionScriptable<std::string, IGameOptionList> {
 public:
  void SaveValue(std::string value) override;
  std::string LoadValue() const override;
  std::vector<std::string> GetListOptions() const override { return options; }

  std::vector<std::string> options;
  JV_RECORD(JV_GameOptionScriptableList, (name), (defaultValue), (defaultValueFromRC), (rcKey),
            (AppliedOnNewGame), (options));

 private:
  int IndexOf(std::string_view choice) const;
};

// A file of options. They live for the whole run.
struct JV_GameOptionsScriptable {
  // The game's options, "JV_Settings/GameOptions".
  static const JV_GameOptionsScriptable& Get();
  // The framework's own, "JV_Settings/JorvaneOptions".
  static const JV_GameOptionsScriptable& Framework();

  // The first option of that name, or null.
  JV_GameOptionAsset* Find(std::string_view name) const;

  std::vector<std::shared_ptr<JV_GameOptionAsset>> items;  // in the order shown
};

}  // namespace Jorvane
