/*
 * Simulates a spray of particles and paints it. OnUpdate advances the clock, emits what is due,
 * then moves, ages and removes particles, while Paint only reads them. The count of particles
 * emitted since Play, dead ones included, is compared with the total due by now, so the stream
 * does not depend on the frame rate.
 */
#include "platform/widgets/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/shape_mesh.h"
#include "platform/widgets/sprite_mesh.h"

namespace Jorvane {
namespace {

// The last share of its life, over which a particle fades away.
constexpr float kFadeShare = 0.3f;
constexpr int kPictureDraws = 1 << 16;

float Draw(Particles::Range range) {
  return Random::Range(range.min, range.max);
}

}  // namespace

void Particles::Play() {
  particles_.clear();
  elapsed_ = 0;
  emitted_ = 0;
  // Takes the old particles off the screen even if a delay holds back the new ones.
  Object().RequestRedraw();
}

void Particles::OnUpdate() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  elapsed_ += seconds;
  if (const float emitting = elapsed_ - emission.delay; emitting >= 0) {
    // The total due so far, cut to whole particles. With a burst of 5 and a rate of 10 for 2
    // seconds, 10 are due after 0.55 seconds, and 25 from 2 seconds on.
    const float streamed = emission.rate * std::min(emitting, emission.duration);
    while (emitted_ < emission.burst + static_cast<int>(streamed)) Emit();
  }
  if (particles_.empty()) return;

  // A power of the time, so that the loss is the same at any frame rate: a drag of 0.5 leaves half
  // the speed after one second and a quarter after two. The bound keeps a drag above 1 from giving
  // a negative base.
  const float keptSpeed = std::pow(std::max(1 - emission.drag, 0.f), seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * keptSpeed + emission.gravity * seconds;
    particle.position = particle.position + particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  // Those that stay have a lifetime above their age, so Paint never divides by zero.
  std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });
  // Also needed when the last particle has just gone, to erase it.
  Object().RequestRedraw();
}

void Particles::Emit() {
  const RectF area = Rect().LocalRect();
  const float direction = Radians(Draw(emission.direction));
  const auto& colors = emission.colors;
  particles_.push_back({
      .position = {Draw({area.x, area.Max().x}), Draw({area.y, area.Max().y})},
      .velocity = Vec2{std::cos(direction), std::sin(direction)} * Draw(emission.speed),
      .size = Draw(emission.size),
      .angle = Draw({0, 360}),
      .spin = Draw(emission.spin),
      .lifetime = Draw(emission.lifetime),
      .color = colors.empty() ? kWhite : colors[Random::Range(0, static_cast<int>(colors.size()))],
      .picture = Random::Range(0, kPictureDraws),
  });
  ++emitted_;
}

void Particles::Paint(Painter& painter) const {
  // Kept aside because SetToWorld replaces it, and each particle must start from the object's
  // transform, not from the previous particle's.
  const Affine toWorld = painter.ToWorld();
  for (const Particle& particle : particles_) {
    // Stays at 1 for the first 70% of a life, then falls evenly: at 85% it is 0.5.
    const float fade = std::min((1 - particle.age / particle.lifetime) / kFadeShare, 1.f);
    const Color color = particle.color * ShownColor() * kWhite.WithAlpha(fade);
    const Sprite* sprite =
        sprites.empty() ? nullptr : sprites[particle.picture % sprites.size()].get();

    // A strip seems to tumble as it spins.
    const float aspect = sprite ? sprite->region.height / sprite->region.width
                                : 0.35f + 0.25f * std::cos(Radians(2 * particle.angle));
    // The size is the full width. A strip's height swings between 0.1 and 0.6 of that, twice in
    // each turn.
    const Vec2 half = Vec2{1, aspect} * particle.size / 2;
    painter.SetToWorld(toWorld * Affine::Of(particle.position, particle.angle, {1, 1}));
    if (sprite) {
      PaintSprite(painter, RectF::Between(-half, half), *sprite, color);
    } else {
      PaintShape(painter, RectF::Between(-half, half), {}, color);
    }
  }
}

}  // namespace Jorvane
