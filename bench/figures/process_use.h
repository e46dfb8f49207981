#pragma once

#include <sys/types.h>

namespace Jorvane::figures {

// The processor time that a process and all its threads have had, in seconds.
double ProcessorSeconds(pid_t process);
// Its resident memory, in megabytes.
double ResidentMegabytes(pid_t process);

}  // namespace Jorvane::figures
