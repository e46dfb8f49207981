/*
 * Maps scene names to lists of templates and swaps one scene for another. `Add` registers parts;
 * `LoadNow` looks the name up before it touches anything, destroys the top-level objects that are
 * not kept, builds the parts in the order they were added and starts their components.
 */
#include "platform/engine/scenes.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "platform/engine/lifecycle.h"
#include "platform/engine/waits.h"

namespace Jorvane::Scenes {
namespace {

std::map<std::string, std::vector<Template>> scenes;
std::string activeName;

void UnloadActiveScene() {
  // Gathered first, because `DestroyNow` takes each object out of the list being walked.
  std::vector<SceneObject*> leaving;
  for (const auto& object : SceneObject::World().Children()) {
    if (!object->IsKeptAcrossScenes()) leaving.push_back(object.get());
  }
  for (SceneObject* object : leaving) object->DestroyNow();
}

void Build(const std::vector<Template>& parts) {
  const Lifecycle::Construction construction;
  for (const Template& part : parts) part(SceneObject::World());
}

}  // namespace

void Add(const std::string& scene, Template part) {
  scenes[scene].push_back(std::move(part));
}

void LoadNow(const std::string& scene) {
  const auto found = scenes.find(scene);
  if (found == scenes.end()) throw std::invalid_argument("There is no scene named " + scene);
  UnloadActiveScene();
  activeName = scene;
  Build(found->second);
  Lifecycle::StartNewComponents();
}

Task<> Load(std::string scene) {
  co_await NextFrame();
  LoadNow(scene);
}

const std::string& ActiveName() {
  return activeName;
}

}  // namespace Jorvane::Scenes
