#include "platform/formats/enum.h"

#include <algorithm>

#include "platform/formats/strings.h"

namespace Jorvane {

const EnumEntry* EnumDescription::Find(std::int32_t number) const {
  const auto found = std::ranges::find(entries, number, &EnumEntry::number);
  return found == entries.end() ? nullptr : &*found;
}

const EnumEntry* EnumDescription::Find(std::string_view name, bool ignoreCase) const {
  const auto found = std::ranges::find_if(entries, [&](const EnumEntry& entry) {
    return ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name;
  });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace Jorvane
