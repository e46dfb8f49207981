/*
 * Reads lists of options from settings assets and moves each value between its own type and the
 * integer that the preferences store keeps under the option's name. A bool is kept as 0 or 1 and a
 * list's choice as its position, so both directions of a list go through `IndexOf`. A load passes
 * the option's default along as the fallback, and that default may itself come from remote config.
 * The two asset lists are read on first use and then shared for the run.
 */
#include "core/options/option_assets.h"

#include <algorithm>

#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/settings_asset.h"
#include "platform/engine/preferences.h"

namespace Jorvane {
namespace {

// An options file names the type of each item: {"integer": {"name": "WinningScore", ...}}.
struct OptionsFile {
  struct Item {
    std::shared_ptr<JV_GameOptionScriptableBool> boolean;
    std::shared_ptr<JV_GameOptionScriptableInteger> integer;
    std::shared_ptr<JV_GameOptionScriptableList> list;
    JV_RECORD(Item, (boolean, "bool"), (integer), (list));
  };

  std::vector<Item> items;
  JV_RECORD(OptionsFile, (items));
};

JV_GameOptionsScriptable LoadOptions(std::string_view path) {
  JV_GameOptionsScriptable options;
  for (const OptionsFile::Item& item : LoadSettingsAsset<OptionsFile>(path).items) {
    // The pointer that is set tells the type. An item that names several types adds one option for
    // each, in this order.
    if (item.boolean) options.items.push_back(item.boolean);
    if (item.integer) options.items.push_back(item.integer);
    if (item.list) options.items.push_back(item.list);
  }
  return options;
}

void Report(const std::string& message) {
  Debug::LogException(std::runtime_error(message), ExceptionSource::JV);
}

template <typename T>
std::optional<T> TryParseString(const std::string& text) {
  // `RemoteConfig::Convert` exists for bool, int and float only, so the string case has to be
  // split off at compile time.
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else {
    return RemoteConfig::Convert<T>(text);
  }
}

}  // namespace

template <typename T, typename Interface>
T JV_GameOptionScriptable<T, Interface>::GetDefaultValue() const {
  if (!defaultValueFromRC) return defaultValue;
  const std::string text = RemoteConfig::GetRCValueStr(rcKey.Name());
  // An empty text counts as no value, so remote config cannot make the empty string a default.
  if (text.empty()) return defaultValue;
  // For a bool option "TRUE" gives true, while "yes" gives nothing, is logged, and leaves the
  // asset's own default in force.
  if (const std::optional<T> value = TryParseString<T>(text)) return *value;

  Debug::LogError("Trying to deserialize default value for setting: " + name + ", value: " + text);
  Report(fmt::format("\"{}\" is not of the type of {}", text, name));
  return defaultValue;
}

// The template's body is visible only here, and the header declares these instances extern. A
// further value type needs a line in both places.
template class JV_GameOptionScriptable<bool>;
template class JV_GameOptionScriptable<int>;
template class JV_GameOptionScriptable<std::string, IGameOptionList>;

void JV_GameOptionScriptableBool::SaveValue(bool value) {
  Preferences::SetInt(name, value);
}

bool JV_GameOptionScriptableBool::LoadValue() const {
  // A default of true goes in as 1. A stored number other than 1 reads as false.
  return Preferences::GetInt(name, GetDefaultValue()) == 1;
}

void JV_GameOptionScriptableInteger::SaveValue(int value) {
  Preferences::SetInt(name, value);
}

int JV_GameOptionScriptableInteger::LoadValue() const {
  return Preferences::GetInt(name, GetDefaultValue());
}

void JV_GameOptionScriptableList::SaveValue(std::string value) {
  const int index = IndexOf(value);
  if (index < 0) {
    Report("Trying to save setting " + name + ", " + value + " not found in supplied options.");
  }
  // An unknown choice has index -1, which is raised to 0: the first choice is stored in its place.
  Preferences::SetInt(name, std::max(index, 0));
}

std::string JV_GameOptionScriptableList::LoadValue() const {
  // A default that is not among the choices gives -1 here, which the range check below turns away.
  const int index = Preferences::GetInt(name, IndexOf(GetDefaultValue()));
  if (index >= 0 && index < std::ssize(options)) return options[index];

  // Must come before `front()`, which is undefined on an empty vector.
  if (options.empty()) {
    Report("Trying to get setting " + name + ", no options supplied in scriptable object.");
    return "";
  }
  Report(fmt::format("Trying to get setting {}, value on index {}.", name, index));
  return options.front();
}

// The first match counts, so of two equal choices the later one is never stored.
int JV_GameOptionScriptableList::IndexOf(std::string_view choice) const {
  const auto found = std::ranges::find(options, choice);
  return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

const JV_GameOptionsScriptable& JV_GameOptionsScriptable::Get() {
  static const auto options = LoadOptions("JV_Settings/GameOptions");
  return options;
}

const JV_GameOptionsScriptable& JV_GameOptionsScriptable::Framework() {
  static const auto options = LoadOptions("JV_Settings/JorvaneOptions");
  return options;
}

JV_GameOptionAsset* JV_GameOptionsScriptable::Find(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &JV_GameOptionAsset::name);
  return found == items.end() ? nullptr : found->get();
}

}  // namespace Jorvane
