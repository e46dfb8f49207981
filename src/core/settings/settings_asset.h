#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "platform/formats/record.h"

namespace Jorvane {

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {
void ReadSettingsAsset(std::string_view path, const std::function<void(std::string_view)>& read);
}

// Reads a JSON text of the app's resources, such as "JV_Settings/GameSettings". The app cannot run
// without its settings: one that is missing, malformed or has an unknown member is logged as fatal,
// with the file and the member, and throws `SettingsError`.
template <typename T>
T LoadSettingsAsset(std::string_view path) {
  T asset{};
  detail::ReadSettingsAsset(path, [&](std::string_view text) {
    PopulateFromJsonText(asset, text, UnknownMembers::Reject);
  });
  return asset;
}

}  // namespace Jorvane
