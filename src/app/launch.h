#pragma once

namespace Jorvane {

// Opens the first scene, from which the app starts itself. Call it once the engine runs, the
// outside services are provided and every scene has been added. Throws `SettingsError` when a
// settings asset is missing or malformed.
void LaunchFramework();

}  // namespace Jorvane
