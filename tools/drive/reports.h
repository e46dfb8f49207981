#pragma once

#include "drive/simulation/simulation.h"
#include "platform/formats/json.h"

// The answers to the driver's questions. Asking changes nothing in the app.

namespace Jorvane::drive {

Json ReportUi(Simulation& app);
Json ReportProblems(Simulation& app);
Json ReportState(Simulation& app);
Json ReportLog(Simulation& app);
Json ReportDevice(Simulation& app);
Json ReportProfile(Simulation& app);

}  // namespace Jorvane::drive
