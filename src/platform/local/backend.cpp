/*
 * Serves files from two layered folders, keeps the services' state as JSON files, and imitates a
 * network that can be slow, silent or down. Reads of served files go through `Layers`, which lists
 * the shipped path before the overlaid one; `Find` takes the last, while the merging and listing
 * methods go through both. Calls to a service pass the online check, are written to the call log,
 * and then meet the fault set for that service. Nothing is cached, so edited files count from the
 * next call on.
 */
#include "platform/local/backend.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/engine_log.h"
#include "platform/engine/waits.h"
#include "platform/formats/files.h"
#include "platform/formats/strings.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kMaxCallLogBytes = 1 << 20;

Json ParseServedFile(const fs::path& file) {
  try {
    // Failures to read and to parse both become a `ServiceError`, the one type that callers of a
    // service have to expect.
    return ParseJson(ReadFile(file));
  } catch (const std::exception& error) {
    throw sdk::ServiceError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

std::vector<fs::path> Backend::Layers(std::string_view path) const {
  std::vector<fs::path> found;
  if (!std::ranges::all_of(Split(path, '/'), IsPlainFileName)) return found;
  // Shipped before overlay: `Find` and `ReadMergedJson` rely on this order. An empty folder is
  // skipped, as joining it would give a path relative to the working directory.
  for (const fs::path& folder : {folders_.shipped, folders_.overlay}) {
    std::error_code error;
    if (!folder.empty() && fs::exists(folder / path, error)) found.push_back(folder / path);
  }
  return found;
}

std::optional<fs::path> Backend::Find(std::string_view path) const {
  const std::vector<fs::path> layers = Layers(path);
  // Only the top layer counts: a directory in the overlay hides a shipped file of the same path.
  if (layers.empty() || !fs::is_regular_file(layers.back())) return std::nullopt;
  return layers.back();
}

std::optional<std::string> Backend::Read(std::string_view path) const {
  const std::optional<fs::path> file = Find(path);
  return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

Json Backend::ReadJson(std::string_view path) const {
  const std::optional<fs::path> file = Find(path);
  return file ? ParseServedFile(*file) : Json();
}

Json Backend::ReadMergedJson(std::string_view path) const {
  Json merged = Json::object();
  for (const fs::path& file : Layers(path)) {
    const Json layer = ParseServedFile(file);
    if (!layer.is_object()) throw sdk::ServiceError(file.string() + " holds no JSON object");
    // Replaces whole top-level members: {"a": {"x": 1, "y": 2}} overlaid with {"a": {"x": 3}}
    // gives {"a": {"x": 3}}, without "y".
    merged.update(layer);
  }
  return merged;
}

std::vector<std::string> Backend::List(std::string_view folder) const {
  std::set<std::string> names;
  for (const fs::path& layer : Layers(folder)) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(layer, error)) {
      names.insert(entry.path().filename().string());
    }
  }
  return {names.begin(), names.end()};
}

fs::path Backend::StatePath(std::string_view name) const {
  return folders_.state / fmt::format("{}.json", name);
}

void Backend::ReadState(std::string_view name,
                        const std::function<void(std::string_view)>& parse) const {
  const fs::path file = StatePath(name);
  if (!fs::exists(file)) return;
  try {
    parse(ReadFile(file));
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Warning, fmt::format("{}: {}", file.string(), error.what()));
    // Moved away so that the next save does not overwrite what may still be of use. The caller
    // keeps its default state.
    SetFileAside(file);
  }
}

void Backend::WriteState(std::string_view name, std::string_view text) const {
  WriteFileAtomically(StatePath(name), text);
}

bool Backend::IsOnline() const {
  return sdk::Get<sdk::Device>().IsNetworkReachable();
}

Task<> Backend::RoundTrip(std::string service, std::string_view call, const Json& args) const {
  if (IsOnline()) {
    // Before the first suspension, because `args` is a reference that may not outlive it.
    Record(service, call, args);
    co_await Respond(service);
    // The answer has to come back, too.
    if (IsOnline()) co_return;
  } else {
    // Even offline, the failure comes on a later frame and not within the call.
    co_await NextFrame();
  }
  throw sdk::ServiceError(service + " cannot be reached: no internet connection");
}

Task<> Backend::Respond(std::string service) const {
  const Fault fault = FaultOf(service);
  co_await RealDelay(fault.delay);
  // Nobody holds this source, so its task never completes. With both "hang" and "fail" set, the
  // hang wins.
  if (fault.hang) co_await TaskSource<>().GetTask();
  if (fault.fail) throw sdk::ServiceError(service + " is unavailable");
}

bool Backend::Post(std::string_view service, std::string_view call, const Json& args) const {
  if (!IsOnline()) return false;
  Record(service, call, args);
  // The call is logged even if a fault then loses it. A "delay" has no effect here, as nobody
  // waits.
  const Fault fault = FaultOf(service);
  return !fault.fail && !fault.hang;
}

// A diary, not a save: a line that cannot be written is lost, and the call goes ahead.
void Backend::Record(std::string_view service, std::string_view call, const Json& args) const {
  const Json entry = {{"service", service}, {"call", call}, {"args", args}};
  const std::string line = JsonText(entry) + '\n';
  const fs::path file = folders_.state / "calls.jsonl";

  std::error_code error;
  fs::create_directories(folders_.state, error);
  const std::uintmax_t size = fs::file_size(file, error);
  // With 1,048,500 bytes in the file, a line of 100 would pass the limit of 1,048,576, so the file
  // is renamed first, replacing the older one. When there is no file yet, `error` is set and
  // nothing is renamed.
  if (!error && size + line.size() > kMaxCallLogBytes) {
    fs::rename(file, folders_.state / "calls.1.jsonl", error);
  }
  std::ofstream(file, std::ios::app) << line;
}

Backend::Fault Backend::FaultOf(std::string_view service) const {
  try {
    const Json faults = ReadJson("faults.json");
    // A missing "faults.json" reads as null, which contains nothing, so the service works
    // normally. A misspelled member is rejected and logged, and then no fault applies at all.
    if (faults.contains(service))
      return FromJson<Fault>(faults.at(service), UnknownMembers::Reject);
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Error, fmt::format("faults.json: {}", error.what()));
  }
  return {};
}

}  // namespace Jorvane::local
