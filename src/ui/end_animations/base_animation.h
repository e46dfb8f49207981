#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/task.h"
#include "platform/engine/tween.h"
#include "platform/widgets/pointer.h"
#include "ui/end_animations/end_animation_controller.h"

namespace Jorvane {

// One animated element. Each pair of times is a start (x) and an end (y), in seconds of play.
struct AnimationEntity {
  Ref<LayoutRect> Entity;
  Vec2 ShowTimes;
  Vec2 HideTimes;
};

// An overlay that fades in, plays the timed steps of its entities, fades out and destroys itself.
// A tap anywhere cuts it short.
class BaseAnimation : public Component, public PressHandler {
 public:
  enum class AnimationType { SwipeUp, SwipeDown, Alpha, AlphaText, Scale, GreyColor };

  static constexpr float BackgroundFadeDuration = 0.2f;

  Ref<LayoutRect> Background;  // Carries a `FadeGroup`, and holds everything that is seen.
  AnimationEntity Title;
  bool SkipRequested = false;

  BaseAnimation& Init(AnimType type, const std::string& customMessage,
                      const std::string& customMessageAdditional);
  Task<> Play();

  // When the last entity has gone.
  float Duration() const;

  void OnPointerClick(const PointerEvent&) override { SkipRequested = true; }

 protected:
  using Steps = std::initializer_list<AnimationType>;

  virtual std::vector<AnimationEntity> AnimationEntities() const = 0;
  virtual void SetAnimType(AnimType type) = 0;
  virtual void SetCustomMessage(const std::string& customMessage,
                                const std::string& customMessageAdditional) = 0;
  // Starts every step, and returns how long the play lasts.
  virtual float StartPlay() = 0;

  static void AnimateEntity(const AnimationEntity& entity, Steps inTweens, Steps outTweens);

  // The length of a step that runs between these times, and the delay before it.
  static float LengthOf(Vec2 times) { return times.y - times.x; }
  static float DelayOf(Vec2 times) { return times.x + BackgroundFadeDuration; }

  static void SetText(const AnimationEntity& entity, const std::string& markup);

 private:
  static void StartStep(LayoutRect& element, AnimationType step, bool in, Vec2 times);
  Task<> FadeBackground(float alpha);
};

}  // namespace Jorvane
