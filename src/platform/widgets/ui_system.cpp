/*
 * Runs the widgets' input, layout and drawing. Input events are handled in order, layout refits
 * the canvases before it updates, and drawing paints the running graphics from back to front into
 * one list. Calls into widgets go through `RunGuarded` one event or graphic at a time.
 */
#include "platform/widgets/ui_system.h"

#include "platform/engine/engine_log.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/pointer_dispatcher.h"
#include "platform/widgets/text_field.h"

namespace Jorvane {

UiSystem::UiSystem() : pointer_(std::make_unique<PointerDispatcher>()) {}
// Defined here because `unique_ptr` needs the complete `PointerDispatcher` to delete it.
UiSystem::~UiSystem() = default;

void UiSystem::DeliverInput() {
  for (const InputEvent& event : Input::Events()) {
    // The focused field comes first, so a touch elsewhere ends its editing before the dispatcher
    // acts on that touch.
    RunGuarded([&] { TextField::DeliverToFocused(event); });
    if (const auto* touch = std::get_if<TouchInput>(&event)) pointer_->Deliver(*touch);
    if (const auto* wheel = std::get_if<WheelInput>(&event)) pointer_->Deliver(*wheel);
  }
}

void UiSystem::Layout() {
  if (screenSize_ != Screen::Size()) {
    screenSize_ = Screen::Size();
    for (Canvas* canvas : SceneObject::World().GetAllInChildren<Canvas>()) canvas->FitToScreen();
  }
  RunGuarded(UpdateLayoutNow);
}

DrawList UiSystem::Draw() {
  Painter painter;
  for (const auto& [object, alpha, clip, blocksHits] : StackingOrder()) {
    if (alpha <= 0 || (clip && clip->IsEmpty())) continue;
    for (const auto& component : object->Components().subspan(1)) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->IsRunning()) continue;
      painter.Begin(object->Rect().LocalToWorld(), alpha, clip);
      RunGuarded([&] { graphic->Paint(painter); });
    }
  }
  return painter.Finish();
}

}  // namespace Jorvane
