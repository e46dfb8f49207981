#pragma once

#include <filesystem>

#include "platform/sdk/device.h"

// Where the framework and the game meet. The player's program and the test driver both start here.

namespace Spades {

// The app's name and version, for the host to complete with the facts of its device.
Jorvane::sdk::DeviceFacts AppFacts();

// Starts the app, once the engine runs and `sdk::Device` is provided. `backendOverlay` is laid over
// what the embedded services serve, and may be empty.
void Launch(const std::filesystem::path& backendOverlay);

}  // namespace Spades
