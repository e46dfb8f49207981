#pragma once

#include <functional>
#include <string_view>

#include "core/services/base_service.h"
#include "engagement/consent/geo_data.h"
#include "engagement/consent/kept_record.h"

namespace Jorvane {

// Asks a web service where the device is. The first answer is kept for good; after a failed lookup
// the service is usable all the same, not located, and the next launch asks again.
class JV_GeoLocationController : public BaseService<JV_GeoLocationController> {
 public:
  using Listener = std::function<void(const Jorvane::GeoData&)>;

  const Jorvane::GeoData& GeoData() const { return geoData_.value; }

  // Starts a lookup, or joins the one that is running. `timeout` is in seconds.
  Task<> StartLocatingTask(Listener onDataFetched, int timeout);
  // `onDataFetched`, if there is one, stays subscribed to `GeoDataFetched`.
  Task<> LocateAsync(Listener onDataFetched, int timeout);

  Event<const Jorvane::GeoData&> GeoDataFetched;

 private:
  Task<> InitializeRequirements() override;
  void OnCompleteRequest(std::string_view body);
  void LogFailedLookup(std::string_view reason) const;

  KeptRecord<Jorvane::GeoData> geoData_{"GeoData"};
  Task<> lookup_;
};

}  // namespace Jorvane
