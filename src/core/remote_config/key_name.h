#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "core/remote_config/keys.h"
#include "platform/formats/record.h"

namespace Jorvane {

// A key as a parameter: pass a framework key, a game key or a text.
struct RCKeyName {
  RCKeyName(RCJorvaneInternal key) : text(EnumName(key)) {}
  RCKeyName(RCGameKeys key) : text(EnumName(key)) {}
  RCKeyName(std::convertible_to<std::string_view> auto key) : text(std::move(key)) {}

  std::string text;
};

// A key as a settings asset names it.
struct RCKey {
  RCKeyName Name() const { return isLocal ? RCKeyName(remoteConfigKeyGM) : remoteConfigKeyJV; }

  bool isLocal = false;  // a key of the game, not of the framework
  RCJorvaneInternal remoteConfigKeyJV{};
  std::string remoteConfigKeyGM;
  JV_RECORD(RCKey, (isLocal), (remoteConfigKeyJV), (remoteConfigKeyGM));
};

}  // namespace Jorvane
