#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Jorvane {

// A program that a test talks to over its standard input and output. It is killed with this object,
// if it is still running.
class ChildProcess {
 public:
  // The program is looked for on the path. Throws `std::system_error`.
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t Id() const { return id_; }

  void WriteLine(std::string_view line);
  // None once the output has ended.
  std::optional<std::string> ReadLine();

  void Signal(int signal) const;
  // Ends its input and waits for it to exit. Gives its status, or 128 plus the fatal signal.
  int Finish();

 private:
  pid_t id_ = 0;
  int socket_ = -1;
  std::string unread_;
  std::optional<int> status_;
};

// The path of one of the built programs.
std::string BuiltProgram(std::string_view name);

}  // namespace Jorvane
