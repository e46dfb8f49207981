/*
 * Runs a text overlay with the round's statistics, the AI level and the names of the active
 * windows. Its sources are static events, subscribed while the component is enabled. Only the
 * panel held in parent is shown and hidden, not the canvas that carries the component, so the
 * texts are kept up to date behind a hidden panel.
 */
#include "screens/debug/debug_canvas.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/scenes/scene_controller.h"
#include "screens/debug/debug_manager.h"
#include "ui/kit/kit.h"
#include "ui/windows/abstract_showable.h"

namespace Jorvane {

void DebugCanvas::OnCreate() {
  SceneSingleton::OnCreate();
  // Hidden until Show or ToggleDebug is called.
  parent->SetActive(false);
  txtGameSpecific->Object().SetActive(false);
}

void DebugCanvas::OnEnable() {
  JorvaneAdapter::OnRoundStartedEvent.Subscribe(*this, &DebugCanvas::OnRoundStarted);
  SceneController::OnSceneChanged.Subscribe(*this, &DebugCanvas::OnSceneChanged);
  JV_AbstractShowable::OnActiveWindowsChanged.Subscribe(
      *this, &DebugCanvas::DialogWindowBase_OnActiveWindowsChanged);
}

void DebugCanvas::OnDisable() {
  // Must mirror OnEnable: a handler left subscribed could still be called while the overlay is
  // disabled.
  JorvaneAdapter::OnRoundStartedEvent.Unsubscribe(*this);
  SceneController::OnSceneChanged.Unsubscribe(*this);
  JV_AbstractShowable::OnActiveWindowsChanged.Unsubscribe(*this);
}

void DebugCanvas::Show() {
  parent->SetActive(true);
}

void DebugCanvas::ToggleDebug() {
  parent->SetActive(!parent->IsActive());
}

void DebugCanvas::SetCurrentAIToPlay(int level) {
  txtAiToPlay->SetText("AI: " + std::to_string(level));
}

void DebugCanvas::OnRoundStarted() {
  try {
    // Fetched before the label is touched, so a throw leaves both its text and its visibility
    // unchanged.
    const std::string line = DebugRoundStatistics();
    txtGameSpecific->Object().SetActive(true);
    txtGameSpecific->SetText(Label::Escape(line));
  } catch (const std::exception&) {
    // The line stays as it was.
  }
}

void DebugCanvas::OnSceneChanged(GameScene, GameScene newScene) {
  // The level is of use only during play; its text can still be set while the label is hidden.
  txtAiToPlay->Object().SetActive(newScene == GameScene::GamePlay);
}

void DebugCanvas::DialogWindowBase_OnActiveWindowsChanged() {
  std::string names;
  for (const Ref<JV_AbstractShowable>& window : JV_AbstractShowable::activeWindows) {
    // Empty references are skipped. Each name ends its own line, and with no window the text is
    // cleared.
    if (window) names += window->Object().Name() + "\n";
  }
  txtActiveWindows->SetText(Label::Escape(names));
}

SceneObject& DebugCanvasTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& canvas = ScreenCanvas(parent, "DebugOverlay", Layer::Debug);
  auto& overlay = canvas.Add<DebugCanvas>();
  SceneObject& panel = Column(canvas, "Panel", Space::Tiny, Padding::All(Space::Small));
  // Over the left seat: clear of the cards, the bid prompt and the top bar.
  panel.Rect().Place(Anchor::Left, {Space::Small, ScreenSize().y * 0.14f},
                     {ScreenSize().x * 0.5f, 0});
  // The panel is placed with a height of 0 and takes its real height from the lines inside it.
  panel.Add<SizeFitter>(Axis::Vertical);
  Background(panel, Ink::Smoke, {.radius = Radius::Control});
  overlay.parent = panel;

  const Font font = Type::Small;
  overlay.txtGameSpecific = PlainText(panel, "GameSpecific", font, Ink::OnDark);
  overlay.txtAiToPlay = PlainText(panel, "AiToPlay", font, Ink::OnDark);
  overlay.txtActiveWindows = PlainText(panel, "ActiveWindows", font, Ink::MutedOnDark);
  return canvas;
}

}  // namespace Jorvane
