#pragma once

#include <string>
#include <string_view>

#include "platform/formats/record.h"
#include "platform/formats/strings.h"

namespace Jorvane {

// An asset inside a theme bundle. Bundle names match without regard to case; aliases do not.
struct ABAddress {
  ABAddress() = default;
  ABAddress(std::string_view bundle, std::string_view alias)
      : assetBundleName(ToLower(bundle)), spriteABAlias(alias) {}

  bool IsEmpty() const { return assetBundleName.empty() || spriteABAlias.empty(); }
  bool operator==(const ABAddress&) const = default;

  std::string assetBundleName;
  std::string spriteABAlias;
  JV_RECORD(ABAddress, (assetBundleName), (spriteABAlias));
};

}  // namespace Jorvane
