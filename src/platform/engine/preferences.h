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

// Writes the file if it is behind; a failure is logged. The engine does so at every pause.
void Save();
// The same, but a save that failed is not tried again. The engine does so after every frame.
void SaveChanges();

// The engine's side. A file that does not read back is set aside.
void Load(std::filesystem::path path);

}  // namespace Jorvane::Preferences
