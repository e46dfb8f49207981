/*
 * Runs an end overlay from its set-up to its destruction. `Init` must come before `Play`, since it
 * hands the texts and the type to the subclass and sets the title. `Play` fades the background in,
 * has `StartPlay` launch the tweens in one go, each with its own delay, then waits for the end or
 * a tap before it fades out.
 */
#include "ui/end_animations/base_animation.h"

#include <algorithm>

#include "content/localization/localized_text.h"
#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget_tweens.h"

namespace Jorvane {
namespace {

JV_Localization_Key GetTitleLocalizationKey(AnimType type) {
  using enum JV_Localization_Key;
  // Indexed by the enum's value, so the order must follow `AnimType`: `LoseRound` is 2 and takes
  // the third key.
  constexpr std::array kKeys{JV_EndAnimation_RoundWon_Title, JV_EndAnimation_GameWon_Title,
                             JV_EndAnimation_RoundLost_Title, JV_EndAnimation_GameLost_Title};
  return kKeys.at(static_cast<int>(type));
}

}  // namespace

BaseAnimation& BaseAnimation::Init(AnimType type, const std::string& customMessage,
                                   const std::string& customMessageAdditional) {
  SetCustomMessage(customMessage, customMessageAdditional);
  Title.Entity->Object().GetInChildren<LocalizedText>()->Set(GetTitleLocalizationKey(type));
  SetAnimType(type);
  return *this;
}

Task<> BaseAnimation::Play() {
  co_await FadeBackground(1);
  // The tweens' delays carry an extra 0.2 seconds that this end does not. A step timed to end at
  // 2.8 ends at 3.0, together with the fade-out that starts at 2.8.
  const double end = Time::Scaled() + StartPlay();
  // A tap during the fade-in is remembered, and ends this wait at once.
  co_await WaitUntil([this, end] { return SkipRequested || Time::Scaled() >= end; });
  co_await FadeBackground(0);
  Object().Destroy();
}

Task<> BaseAnimation::FadeBackground(float alpha) {
  tween::Fade(Background->Object().Require<FadeGroup>(), alpha, BackgroundFadeDuration);
  co_await Delay(BackgroundFadeDuration);
}

float BaseAnimation::Duration() const {
  float duration = 0;
  // An entity without hide times counts as 0. If none had any, the wait in `Play` would end at
  // once.
  for (const AnimationEntity& entity : AnimationEntities()) {
    duration = std::max(duration, entity.HideTimes.y);
  }
  return duration;
}

void BaseAnimation::AnimateEntity(const AnimationEntity& entity, Steps inTweens, Steps outTweens) {
  // Hide steps are scheduled now as well, and only their delay holds them back until the entity
  // has been shown.
  for (AnimationType step : inTweens) StartStep(*entity.Entity, step, true, entity.ShowTimes);
  for (AnimationType step : outTweens) StartStep(*entity.Entity, step, false, entity.HideTimes);
}

void BaseAnimation::StartStep(LayoutRect& element, AnimationType step, bool in, Vec2 times) {
  SceneObject& object = element.Object();
  const float length = LengthOf(times);
  const float delay = DelayOf(times);
  const float target = in ? 1 : 0;

  switch (step) {
    case AnimationType::SwipeUp:
    case AnimationType::SwipeDown: {
      const float height = object.Parent()->Rect().Height();
      // Used only on the way out. On the way in both swipes lead to the anchored origin, so the
      // template must lay the element out where it is to start.
      const Vec2 away{0, step == AnimationType::SwipeUp ? height : -height};
      (in ? tween::MoveAnchored(element, Vec2{}, length) : tween::MoveLocal(element, away, length))
          .Delayed(delay);
      break;
    }
    case AnimationType::Alpha:
      for (Image* image : object.GetAllInChildren<Image>()) {
        tween::Fade(*image, target, length).Delayed(delay);
      }
      break;
    case AnimationType::AlphaText:
      // Names its start too: 0 to 1 on the way in, 1 to 0 on the way out. The label is checked on
      // each call, as it may be gone by then.
      tween::Value(object, 1 - target, target, length,
                   [text = Ref(object.GetInChildren<Label>())](float alpha) {
                     if (text) text->SetAlpha(alpha);
                   })
          .Delayed(delay);
      break;
    case AnimationType::Scale:
      tween::Scale(element, target, length).Eased(Ease::OutQuart).Delayed(delay);
      break;
    // Takes no notice of `in`: the images turn grey either way.
    case AnimationType::GreyColor:
      for (Image* image : object.GetAllInChildren<Image>()) {
        tween::Tint(*image, kGrey, length).Delayed(delay);
      }
      break;
  }
}

void BaseAnimation::SetText(const AnimationEntity& entity, const std::string& markup) {
  entity.Entity->Object().GetInChildren<Label>()->SetText(markup);
}

}  // namespace Jorvane
