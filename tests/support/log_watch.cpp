/*
 * Gathers log entries during the test and judges them only on destruction, so an error may be
 * announced before or after it is logged.
 */
#include "support/log_watch.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace Jorvane {

LogWatch::~LogWatch() {
  // A set, so that an error of every frame is reported once.
  std::set<std::string> errors;
  for (const drive::LogEntry& entry : entries_) {
    if (drive::IsError(entry)) errors.insert(entry.message);
  }
  // Expected parts are looked up in the full set and struck from this copy, so one error can meet
  // several: "Save failed: disk" satisfies both "Save" and "disk".
  auto unexpected = errors;
  for (const std::string& part : expected_) {
    const auto matches = [&](const std::string& error) {
      return error.find(part) != std::string::npos;
    };
    if (std::ranges::none_of(errors, matches))
      ADD_FAILURE() << "No error was logged with: " << part;
    std::erase_if(unexpected, matches);
  }
  // Allowed parts only strike errors out; one that matches nothing is no failure.
  for (const std::string& part : allowed_) {
    std::erase_if(unexpected,
                  [&](const std::string& error) { return error.find(part) != std::string::npos; });
  }
  for (const std::string& error : unexpected) ADD_FAILURE() << "Unexpected error: " << error;
}

void LogWatch::Add(std::vector<drive::LogEntry> entries) {
  std::ranges::move(entries, std::back_inserter(entries_));
}

int LogWatch::Count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      entries_, [&](const auto& entry) { return entry.message.find(part) != std::string::npos; }));
}

}  // namespace Jorvane
