#pragma once

#include <memory>

#include "platform/engine/audio.h"
#include "platform/engine/host.h"

namespace Jorvane::desktop {

// The system's loudspeaker, or `SilentAudio` on `clock` when there is none.
std::unique_ptr<AudioOutput> OpenAudio(const Clock& clock);

}  // namespace Jorvane::desktop
