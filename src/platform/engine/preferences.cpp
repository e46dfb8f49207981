/*
 * Holds named entries in memory and mirrors them to one JSON file. Setters and deletions touch
 * only the map and raise `changed` when its content really differs; `SaveChanges` turns that flag
 * into a write. `Load` has to come first, since it gives the path and drops the entries set before
 * it.
 */
#include "platform/engine/preferences.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/engine_log.h"
#include "platform/formats/files.h"

namespace Jorvane::Preferences {
namespace {

using Entries = nlohmann::json::object_t;

std::filesystem::path file;
Entries entries;
bool changed = false;
bool lastSaveFailed = false;

void Set(const std::string& key, nlohmann::json value) {
  // A new key starts as null, which equals no number or text, so storing it counts as a change;
  // storing 5 over 5 does not.
  nlohmann::json& entry = entries[key];
  changed |= entry != value;
  entry = std::move(value);
}

Entries Parse(const std::string& text) {
  // Entries of the root come at depth 1, so {"a": 1} passes, while the inner key of {"a": {"b":
  // 1}} comes at depth 2 and stops the parse.
  const auto refuseNesting = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > 1) throw std::runtime_error("an entry is neither a number nor a text");
    return true;
  };
  return nlohmann::json::parse(text, refuseNesting).get<Entries>();
}

}  // namespace

bool HasKey(const std::string& key) {
  return entries.contains(key);
}

int GetInt(const std::string& key, int fallback) {
  const auto entry = entries.find(key);
  return entry != entries.end() && entry->second.is_number_integer() ? entry->second.get<int>()
                                                                     : fallback;
}

std::string GetString(const std::string& key, std::string_view fallback) {
  const auto entry = entries.find(key);
  if (entry == entries.end() || !entry->second.is_string()) return std::string(fallback);
  return entry->second.get<std::string>();
}

void SetInt(const std::string& key, int value) {
  Set(key, value);
}

void SetString(const std::string& key, std::string_view value) {
  Set(key, value);
}

void DeleteKey(const std::string& key) {
  changed |= entries.erase(key) > 0;
}

void DeleteAll() {
  changed |= !entries.empty();
  entries.clear();
}

void Save() {
  changed |= lastSaveFailed;
  SaveChanges();
}

void SaveChanges() {
  // The flag drops before the write, so a failing one is not repeated until something changes or
  // `Save` raises the flag again.
  if (!std::exchange(changed, false)) return;
  lastSaveFailed = !RunGuarded([] {
    // Without this, a text with invalid UTF-8 would make `dump` throw.
    const auto lenient = nlohmann::json::error_handler_t::replace;
    WriteFileAtomically(file, nlohmann::json(entries).dump(2, ' ', false, lenient));
  });
}

void Load(std::filesystem::path path) {
  file = std::move(path);
  entries.clear();
  changed = lastSaveFailed = false;
  try {
    if (std::filesystem::exists(file)) entries = Parse(ReadFile(file));
  } catch (const std::exception& error) {
    SetFileAside(file);
    EngineLog::Write(LogType::Error,
                     fmt::format("Cannot read {}: {}", file.string(), error.what()));
  }
}

}  // namespace Jorvane::Preferences
