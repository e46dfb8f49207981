#include "core/log/log.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Jorvane {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}

std::string Log::FormattedCategory() const {
  return Category.empty() ? "" : fmt::format("[{}] ", Category);
}

std::string Log::FormattedMessage() const {
  const std::string origin = FormattedCategory() + FormattedContext();
  return origin + (origin.empty() || Message.empty() ? "" : " : ") + Message;
}

std::string Log::ToString() const {
  return fmt::format("\n[{:06.3f}]: {}", logTime, FormattedMessage());
}

}  // namespace Jorvane
