#pragma once

#include <vector>

#include "core/services/base_service.h"
#include "core/services/singleton.h"

namespace Jorvane {

// Brings the framework up. Its first use creates every service and loads the player's data; the
// services then start in two waves. A wave has no time-out: it never ends if one of its services
// waits for another that has failed.
class JorvaneInitializer final : public Singleton<JorvaneInitializer> {
 public:
  // The first wave: what the consent decision needs.
  Task<> InitializeBasicServices();
  // The second. It runs again after a consent withdrawal, and then ends at once.
  Task<> Inititalize();

  // In the order of registration.
  std::vector<IService*> AllServices() const;

  // Raised after the first wave, and after the second.
  Event<> OnInitialized;
  Event<> OnServicesInitialized;

 private:
  friend Singleton;

  JorvaneInitializer();

  std::vector<ServiceInitialization> basicServices_;
  std::vector<ServiceInitialization> services_;
};

}  // namespace Jorvane
