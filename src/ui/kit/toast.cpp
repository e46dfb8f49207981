/*
 * Shows a line of text on a canvas of its own, then fades it out and destroys it. A static
 * reference to the current toast lets the next call remove it first, so that one shows at a time.
 */
#include "ui/kit/toast.h"

#include "platform/engine/waits.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/kit/basics.h"

namespace Jorvane::kit {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kReadingSeconds = 2.6f;

SceneObject& ToastTemplate(SceneObject& parent, std::string text) {
  SceneObject& root = ScreenCanvas(parent, "Toast", Layer::Toast);
  root.Add<FadeGroup>(0.f);
  SceneObject& line = Row(root, "Line", 0, Padding::Symmetric(Space::Wide, 0), Anchor::Center);
  line.Rect().Dock(Anchor::Bottom, ScreenSize().y * 0.6f);
  SceneObject& bubble = Row(line, "Bubble", 0, Padding::Symmetric(Space::Gutter, Space::Medium));
  RaisedFace(bubble, Ink::Text.Faded(0.94f), {.radius = Radius::Card});
  PlainText(bubble, "Text", Type::Body.Centered(), Ink::OnDark, std::move(text));
  return root;
}

Task<> ShowAndGo(SceneObject& toast) {
  auto& fade = toast.Require<FadeGroup>();
  tween::Fade(fade, 1, kFadeSeconds).Unscaled();
  // The fade in is not awaited, so its 0.2 seconds count towards the 2.6. With the fade out, a
  // toast lasts 2.8 seconds.
  co_await RealDelay(kReadingSeconds);
  tween::Fade(fade, 0, kFadeSeconds).Unscaled().OnComplete([&toast] { toast.Destroy(); });
}

}  // namespace

void ShowToast(std::string text) {
  static Ref<SceneObject> showing;
  if (showing) showing->DestroyNow();
  showing =
      Instantiate([&](SceneObject& parent) -> SceneObject& { return ToastTemplate(parent, text); },
                  SceneObject::World());
  ShowAndGo(*showing);
}

}  // namespace Jorvane::kit
