#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

// A scene is a name and the templates that build its top-level objects. One is loaded at a time.
namespace Jorvane::Scenes {

// Adds to what the scene holds, creating the scene if it is new.
void Add(const std::string& scene, Template part);

// Destroys every object that is not kept across scenes, then builds and starts the new scene.
// Throws `std::invalid_argument` for an unknown name, leaving the old scene.
void LoadNow(const std::string& scene);
// The same in the next frame.
Task<> Load(std::string scene);

const std::string& ActiveName();

}  // namespace Jorvane::Scenes
