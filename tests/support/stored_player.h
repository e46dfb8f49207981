#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Jorvane {

// What the data folder holds of the player, read from "Prefs", "Wallet" and "Stats" as they are
// stored, with none of the app running. A file that is missing or not whole holds none of it.
struct StoredPlayer {
  std::optional<std::string> id;
  std::optional<int> gems;
  // The framework's statistics that only ever grow, by name.
  std::map<std::string, int> counts;
};

StoredPlayer ReadStoredPlayer(const std::filesystem::path& dataFolder);

}  // namespace Jorvane
