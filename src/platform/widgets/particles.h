#pragma once

#include <vector>

#include "platform/engine/texture.h"
#include "platform/widgets/graphic.h"

namespace Jorvane {

// Throws small pictures from random points of its rectangle while it is running, on scaled time.
class Particles : public Graphic {
 public:
  struct Range {
    float min = 0;
    float max = 0;
  };
  // Lengths are canvas units, times seconds and angles degrees.
  struct Emission {
    float delay = 0;
    // This many at once, then `rate` a second for `duration`.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    Range lifetime{1, 1};
    Range speed;
    Range direction{0, 360};
    Range size{8, 8};
    Range spin;
    Vec2 gravity;
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    // One is drawn for each particle; white when empty.
    std::vector<Color> colors;
  };

  Emission emission;
  // The texture sheet: one is drawn for each particle. Without any, particles are plain strips.
  std::vector<SpritePtr> sprites;

  // Starts over. Done whenever it is enabled.
  void Play();

  void Paint(Painter& painter) const override;

 protected:
  void OnEnable() override { Play(); }
  void OnUpdate() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float lifetime = 0;
    Color color;
    // The sheet may be replaced meanwhile, so this is taken modulo its length.
    int picture = 0;
    float age = 0;
  };

  void Emit();

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  int emitted_ = 0;
};

}  // namespace Jorvane
