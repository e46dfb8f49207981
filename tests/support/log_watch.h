#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/simulation/log_book.h"

namespace Jorvane {

// Holds a test to its log: when it is destroyed, every error or exception that was not expected
// fails the test, and so does every expected one that never came.
class LogWatch {
 public:
  ~LogWatch();

  // Any number of errors, but at least one, will contain `part`.
  void Expect(std::string part) { expected_.push_back(std::move(part)); }
  // Errors that contain `part` may come, or not.
  void Allow(std::string part) { allowed_.push_back(std::move(part)); }
  void Add(std::vector<drive::LogEntry> entries);
  // How many entries of any type contain `part`.
  int Count(std::string_view part) const;

 private:
  std::vector<std::string> expected_;
  std::vector<std::string> allowed_;
  std::vector<drive::LogEntry> entries_;
};

}  // namespace Jorvane
