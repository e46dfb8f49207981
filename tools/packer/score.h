#pragma once

#include <string>
#include <string_view>

namespace Jorvane::packer {

// Plays a score (see assets/README.md) into a WAV file whose loudest sample is the score's "peak".
std::string Synthesise(std::string_view score);

}  // namespace Jorvane::packer
