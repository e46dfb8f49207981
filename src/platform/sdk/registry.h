#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

// Where the app finds the outside world. The host provides one implementation of each interface in
// this folder before the app starts; a port provides the vendors' instead of the embedded ones.
namespace Jorvane::sdk {

template <typename Service>
std::shared_ptr<Service>& Slot() {
  static std::shared_ptr<Service> service;
  return service;
}

// Name the interface: `sdk::Provide<sdk::Device>(std::make_shared<DesktopDevice>())`.
template <typename Service>
void Provide(std::type_identity_t<std::shared_ptr<Service>> service) {
  Slot<Service>() = std::move(service);
}

template <typename Service>
Service& Get() {
  if (!Slot<Service>()) {
    throw std::logic_error(std::string("Nothing provides ") + typeid(Service).name());
  }
  return *Slot<Service>();
}

}  // namespace Jorvane::sdk
