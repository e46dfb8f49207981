#include "platform/engine/engine.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/engine_log.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/waits.h"
#include "platform/formats/date_time_text.h"

namespace Jorvane {
namespace {

const Host* currentHost = nullptr;
bool quitRequested = false;
int requestedExitCode = 0;

// Dates written as text carry the offset of the local clock.
void FollowTimeZone() {
  SetLocalUtcOffset(currentHost->clock.UtcOffset(Time::UtcNow()));
}

}  // namespace

const Host& CurrentHost() {
  if (!currentHost) throw std::logic_error("The engine is not running");
  return *currentHost;
}

bool IsEngineRunning() {
  return currentHost != nullptr;
}

Event<>& Engine::OnFrameBegins() {
  static Event<> event;
  return event;
}

void Engine::RequestQuit(int exitCode) {
  quitRequested = true;
  if (exitCode != 0) requestedExitCode = exitCode;
}

int Engine::ExitCode() {
  return requestedExitCode;
}

bool Engine::IsQuitRequested() {
  return quitRequested;
}

Engine::Engine(Host host, UiStages& ui) : host_(std::move(host)), ui_(ui) {
  if (currentHost) throw std::logic_error("The engine is already running");
  currentHost = &host_;
  FollowTimeZone();
  Screen::Set(host_.screen);
  Random::Seed(host_.randomSeed);
  Preferences::Load(host_.dataFolder / "preferences.json");
}

Engine::~Engine() {
  // Objects that are kept across scenes are usually the oldest, and the others rely on them.
  SceneObject& world = SceneObject::World();
  while (world.ChildCount() > 0) world.Child(world.ChildCount() - 1).DestroyNow();
  Scheduler::Clear();
  tween::Step();
  Lifecycle::DestroyCondemned();
  currentHost = nullptr;
}

void Engine::Update(double realSeconds) {
  Time::BeginFrame(realSeconds);
  FollowTimeZone();
  Input::BeginFrame();
  OnFrameBegins().RaiseCatching(EngineLog::WriteException);
  ui_.DeliverInput();
  Scheduler::DrainMainThreadQueue();
  Lifecycle::StartNewComponents();
  Lifecycle::UpdateComponents();
  Scheduler::RunDue();
  tween::Step();
  SettleScene();
  Scheduler::RunEndOfFrame();
  Lifecycle::DestroyCondemned();
  SettleScene();
  Preferences::SaveChanges();
}

// So that nothing is ever seen, or measured by an end-of-frame task, half made.
void Engine::SettleScene() {
  Lifecycle::StartNewComponents();
  ui_.Layout();
}

bool Engine::DrawIfChanged() {
  if (!Screen::TakeRedrawRequest()) return false;
  const DrawList frame = ui_.Draw();
  drawCalls_ = static_cast<int>(frame.size());
  host_.renderer.Present(frame);
  return true;
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) SetFocused(false);
  Lifecycle::NotifyPause(paused);
  if (!paused) SetFocused(true);
  Screen::RequestRedraw();
  Preferences::Save();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Lifecycle::NotifyFocus(focused);
}

void Engine::Quit() {
  SetPaused(true);
  Lifecycle::NotifyQuit();
  Preferences::Save();
}

}  // namespace Jorvane
