#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The read-only files shipped with the app.
namespace Jorvane::Package {

// Where files that are opened by path lie, such as the theme bundles.
std::filesystem::path StreamingFolder();

// A text of the app's resources, named by its path without the ".json" or ".txt"; none when there
// is no such text.
std::optional<std::string> LoadTextResource(std::string_view path);
// The bytes of a picture among the resources, named with or without its ".png" or ".jpg".
std::optional<std::string> LoadImageResource(std::string_view path);

}  // namespace Jorvane::Package
