#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/task.h"
#include "platform/formats/record.h"

namespace Jorvane::local {

// What all embedded services stand on: the files they serve, the state they keep between launches,
// and the pretence of a network between them and the app.
//
// A service goes by the name it has in "faults.json" and "calls.jsonl".
class Backend {
 public:
  struct Folders {
    std::filesystem::path shipped;
    std::filesystem::path overlay;  // laid over `shipped` file by file; may be empty
    std::filesystem::path state;
  };

  explicit Backend(Folders folders) : folders_(std::move(folders)) {}

  // The files served, by a path such as "firestore/users/42.json". They are read at every call. The
  // path may come from outside: one that would leave the folders finds nothing.
  std::optional<std::filesystem::path> Find(std::string_view path) const;
  std::optional<std::string> Read(std::string_view path) const;
  // Null when there is no such file. A malformed one throws `sdk::ServiceError`, naming it.
  Json ReadJson(std::string_view path) const;
  // The shipped object, with the overlay's members in place of its own; never null.
  Json ReadMergedJson(std::string_view path) const;
  // The names in a folder, shipped and overlaid together, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // A service's own record (or `Json`), kept as "NAME.json". One that is missing is new, and so is
  // one that does not read back, which is set aside. Saving throws `std::system_error`.
  template <typename State>
  State LoadState(std::string_view name) const {
    State state{};
    ReadState(name, [&](std::string_view text) { state = FromJsonText<State>(text); });
    return state;
  }
  template <typename State>
  void SaveState(std::string_view name, const State& state) const {
    WriteState(name, ToJsonText(state, /*indented=*/true));
  }

  // The device's switch.
  bool IsOnline() const;

  // Await this first in every call that would go to a server. It is recorded, and ends on a later
  // frame, after the service's "delay"; or never, with "hang". With "fail", and while offline, it
  // throws `sdk::ServiceError`. `args` is not used after the first suspension.
  Task<> RoundTrip(std::string service, std::string_view call, const Json& args) const;
  // The same for work that stays on the device: not recorded, and indifferent to the network.
  Task<> Respond(std::string service) const;
  // For a call that awaits no answer. Records it, and tells whether it got through.
  bool Post(std::string_view service, std::string_view call, const Json& args) const;
  // Only adds the line to "calls.jsonl".
  void Record(std::string_view service, std::string_view call, const Json& args) const;

 private:
  struct Fault {
    double delay = 0;
    bool fail = false;
    bool hang = false;
    JV_RECORD(Fault, (delay), (fail), (hang));
  };

  Fault FaultOf(std::string_view service) const;
  // The path in each folder that has it, the shipped one first.
  std::vector<std::filesystem::path> Layers(std::string_view path) const;
  std::filesystem::path StatePath(std::string_view name) const;
  void ReadState(std::string_view name, const std::function<void(std::string_view)>& parse) const;
  void WriteState(std::string_view name, std::string_view text) const;

  Folders folders_;
};

}  // namespace Jorvane::local
