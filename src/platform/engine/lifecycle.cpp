/*
 * Takes components through creation, enabling, start, update and destruction, running their hooks
 * guarded so that one failure does not stop the rest. New components wait in `waitingForCreation`,
 * then in `waitingForStart` once they run, and join `updating` when they start. The lists hold
 * `Ref`s, tested before use because a hook may destroy a component that still waits.
 */
#include "platform/engine/lifecycle.h"

#include <utility>
#include <vector>

#include "platform/engine/engine_log.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {
namespace {

int constructionDepth = 0;
std::vector<Ref<Component>> waitingForCreation;
std::vector<Ref<Component>> waitingForStart;
std::vector<Ref<Component>> updating;
std::vector<Ref<SceneObject>> condemned;
std::vector<std::shared_ptr<void>> graveyard;

template <typename Hook, typename... Args>
void NotifyRunning(Hook hook, Args... args) {
  for (Component* component : SceneObject::World().GetAllInChildren<Component>()) {
    if (component->IsRunning()) RunGuarded([&] { (component->*hook)(args...); });
  }
}

}  // namespace

Lifecycle::Construction::Construction() {
  ++constructionDepth;
}

Lifecycle::Construction::~Construction() {
  if (--constructionDepth == 0) CreateWaitingComponents();
}

void Lifecycle::Introduce(Component& component) {
  // Outside any other construction, this one ends with the function and creates the component at
  // once; inside one, the component waits for the outermost to end.
  const Construction construction;
  waitingForCreation.emplace_back(component);
}

void Lifecycle::CreateWaitingComponents() {
  // Takes the list away first: a hook that adds a component comes back here, and must not create
  // this batch again.
  const auto batch = std::exchange(waitingForCreation, {});
  for (const auto& component : batch) {
    if (!component) continue;
    RunGuarded([&] { component->OnCreate(); });
    if (component) component->created_ = true;
  }
  // A second pass, so that each `OnCreate` of the batch has run before the first `OnEnable`.
  for (const auto& component : batch) {
    if (component) UpdateRunning(*component);
  }
}

void Lifecycle::UpdateRunning(Component& component) {
  const bool running = component.created_ && component.enabled_ && !component.retired_ &&
                       component.Object().IsActiveInScene();
  // The new state is stored before the hook runs, so a nested call from the hook does not repeat
  // it.
  if (std::exchange(component.running_, running) == running) return;
  if (running && !component.started_) waitingForStart.emplace_back(component);
  RunGuarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Retire(Component& component) {
  if (std::exchange(component.retired_, true)) return;
  // With `retired_` set, this turns a running component off, so `OnDisable` comes before
  // `OnDestroy`.
  UpdateRunning(component);
  if (component.created_) RunGuarded([&] { component.OnDestroy(); });
}

void Lifecycle::StartNewComponents() {
  while (!waitingForStart.empty()) {
    for (const auto& component : std::exchange(waitingForStart, {})) {
      // One that was switched off before its start is skipped unmarked, and queued again when next
      // enabled. The mark also drops duplicates, left by switching off and on before the start.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      updating.push_back(component);
      RunGuarded([&] { component->OnStart(); });
    }
  }
}

void Lifecycle::UpdateComponents() {
  // By index, and only as far as the list reached at first: an update may start components.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
    Component* component = updating[i].Get();
    if (component && component->running_) RunGuarded([&] { component->OnUpdate(); });
  }
  std::erase_if(updating, [](const auto& component) { return !component || !component->updates_; });
}

void Lifecycle::NotifyPause(bool paused) {
  NotifyRunning(&Component::OnApplicationPause, paused);
}

void Lifecycle::NotifyFocus(bool hasFocus) {
  NotifyRunning(&Component::OnApplicationFocus, hasFocus);
}

void Lifecycle::NotifyQuit() {
  NotifyRunning(&Component::OnApplicationQuit);
}

void Lifecycle::DestroyAtEndOfFrame(SceneObject& object) {
  condemned.emplace_back(object);
}

void Lifecycle::FreeAtEndOfFrame(std::shared_ptr<void> remains) {
  graveyard.push_back(std::move(remains));
}

void Lifecycle::DestroyCondemned() {
  // Destroying an object may condemn others, so this goes on until none are left.
  while (!condemned.empty()) {
    for (const auto& object : std::exchange(condemned, {})) {
      if (object) object->DestroyNow();
    }
  }
  // A destructor may bury more.
  while (!graveyard.empty()) std::exchange(graveyard, {});
}

}  // namespace Jorvane
