#pragma once

#include <filesystem>
#include <string_view>

namespace Jorvane::desktop {

// "package", beside the running executable.
std::filesystem::path PackageFolder();

// Where the XDG rules put a program's data: "~/.local/share/<program>" unless the user says
// otherwise. Throws `std::runtime_error` for a user with no home.
std::filesystem::path DefaultDataFolder(std::string_view program);

}  // namespace Jorvane::desktop
