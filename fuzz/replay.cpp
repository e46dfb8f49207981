// Runs a fuzz target on the files named, for builds without libFuzzer.

#include <cstdint>
#include <span>

#include "platform/formats/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  for (const char* path : std::span(argv + 1, argv + argc)) {
    const std::string bytes = Jorvane::ReadFile(path);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  return argc > 1 ? 0 : 1;  // an empty corpus is a mistake
}
