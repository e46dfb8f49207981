/*
 * Roots the simulation's data in the fixture's own temporary folder and hands its log over to the
 * watch that judges it.
 */
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

drive::Settings Inside(const std::filesystem::path& folder, drive::Settings settings) {
  settings.dataFolder = folder / "data";
  return settings;
}

}  // namespace

// TempFolder is an earlier base than the simulation, so Path() is ready here.
EngineTest::EngineTest(drive::Settings settings)
    : Simulation(Inside(Path(), std::move(settings))) {}

EngineTest::~EngineTest() {
  // log_ judges its entries when it is destroyed, right after this body, so the last ones must
  // reach it now.
  log_.Add(TakeLog());
}

int EngineTest::CountLogged(std::string_view part) {
  log_.Add(TakeLog());
  return log_.Count(part);
}

}  // namespace Jorvane
