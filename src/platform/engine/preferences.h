#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A small persistent key-value store. Reading an entry of another type gives the fallback.
namespace Jorvane::Preferences {

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, std::string_view fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, std::string_view value);
void DeleteKey(const std::string& key);
void DeleteAll();

// Writes the file if anything changed. The engine does so at the end of every frame; a failure is
// logged.
void Save();

// The engine's side. A file that does not read back is set aside.
void Load(std::filesystem::path path);

}  // namespace Jorvane::Preferences
