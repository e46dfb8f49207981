/*
 * Reads a process's processor time so far and its present memory from Linux's /proc, throwing if
 * the process's file cannot be opened.
 */
#include "figures/process_use.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace Jorvane::figures {
namespace {

std::ifstream Open(pid_t process, const char* file) {
  std::ifstream stream("/proc/" + std::to_string(process) + "/" + file);
  if (!stream) throw std::runtime_error("Process " + std::to_string(process) + " has gone");
  return stream;
}

}  // namespace

double ProcessorSeconds(pid_t process) {
  std::string line;
  std::getline(Open(process, "stat"), line);
  // The name, in parentheses, may hold spaces; utime and stime are the 12th and 13th fields after.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skipped;
  // Counting starts at the state field, just past the parenthesis and its space, so eleven skips
  // leave utime next.
  for (int i = 0; i < 11; ++i) fields >> skipped;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  // Both are in clock ticks: at 100 a second, 250 user and 50 system ticks give 3 seconds.
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMegabytes(pid_t process) {
  long mapped = 0;
  long resident = 0;
  Open(process, "statm") >> mapped >> resident;
  // The counts are in pages: 25,600 pages of 4,096 bytes give 100.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Jorvane::figures
