#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/formats/files.h"
#include "platform/formats/json.h"
#include "platform/formats/strings.h"
#include "platform/local/embedded_services.h"
#include "support/engine_fixture.h"

namespace Jorvane {

// The fixture of a test that needs the embedded services. They serve the shipped back end, with an
// overlay that is empty at first.
class BackendTest : public EngineTest {
 protected:
  explicit BackendTest(drive::Settings settings = {}) : EngineTest(std::move(settings)) {
    RestartServices();
  }

  // `Serve("faults.json", R"({"playfab": {"hang": true}})")`. It counts from the next call on.
  void Serve(std::string_view path, std::string_view content) const {
    WriteFileAtomically(Scratch("overlay") / path, content);
  }

  // As at the next launch: the services remember only what they have stored.
  void RestartServices() const { local::ProvideEmbeddedServices(Scratch("overlay")); }

  // The lines that `service` has added to "calls.jsonl".
  std::vector<Json> CallsTo(std::string_view service) const {
    const auto file = DataFolder() / "backend" / "calls.jsonl";
    std::vector<Json> calls;
    if (!exists(file)) return calls;
    for (const std::string& line : Split(Trim(ReadFile(file)), '\n')) {
      if (Json call = ParseJson(line); call["service"] == service) calls.push_back(std::move(call));
    }
    return calls;
  }
};

}  // namespace Jorvane
