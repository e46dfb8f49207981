/*
 * Makes a square, painted ring picture and, for `Spinner`, adds a component that turns it from
 * frame to frame.
 */
#include "ui/kit/spinner.h"

#include "content/bundles/image_ab.h"
#include "platform/engine/game_time.h"
#include "ui/kit/basics.h"

namespace Jorvane::kit {
namespace {

class Turning : public Component {
  void OnUpdate() override {
    constexpr float kDegreesASecond = 300;
    // Unscaled time keeps the ring turning while game time is paused. A full turn takes 1.2
    // seconds, or 5 degrees a frame at 60 frames a second.
    Rect().SetRotation(Rect().Rotation() - kDegreesASecond * Time::UnscaledDelta());
  }
};

}  // namespace

SceneObject& Spinner(SceneObject& parent, std::string name, Paint paint, float size) {
  return SpinnerRing(parent, std::move(name), paint, size).Object().Add<Turning>().Object();
}

Image& SpinnerRing(SceneObject& parent, std::string name, Paint paint, float size) {
  Image& ring = Picture(parent, std::move(name), {"jorvane", "Spinner"}).imgReference();
  Sized(ring.Object(), {size, size});
  SetPaint(ring, paint);
  return ring;
}

}  // namespace Jorvane::kit
