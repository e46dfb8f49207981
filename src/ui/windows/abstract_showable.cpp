#include "ui/windows/abstract_showable.h"

#include <algorithm>
#include <utility>

#include "core/log/debug.h"
#include "platform/engine/screen.h"
#include "platform/engine/waits.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/layout/screen_metrics.h"
#include "ui/windows/showable_manager.h"

namespace Jorvane {

using enum TransitionAnimation;

void JV_AbstractShowable::Show() {
  if (animatingShowing_ || (shown_ && !animatingHiding_)) return;
  // A window that was on its way out turns back.
  shown_ = animatingHiding_ = false;
  LeaveStack();

  const bool hideBlocker = std::ranges::any_of(
      activeWindows, [](const auto& window) { return window && window->IsPopup(); });
  JV_ShowableManager::instance().PushWindow(*this);
  mustPop_ = true;
  OnBeforeShow();
  AddSelfToActiveWindows();
  AnimateShow(hideBlocker);
}

void JV_AbstractShowable::Hide() {
  if (animatingHiding_) return;
  // On its way out from here on: the answer that `OnBeforeHide` gives may change the scene, and the
  // stack, emptied by the change, must not be popped again.
  animatingHiding_ = true;
  try {
    CancelTweens();
    animatingShowing_ = false;
    RemoveSelfFromActiveWindows();
    OnBeforeHide();
  } catch (...) {
    // An answer that failed leaves the window open, and its close button must close it still.
    animatingHiding_ = false;
    throw;
  }
  AnimateHide();
}

bool JV_AbstractShowable::IsTopWindow() const {
  return JV_ShowableManager::instance().TopWindow() == this;
}

void JV_AbstractShowable::TryToShowAds() {
  if (IsTopWindow()) OnDisplayAds();
}

float JV_AbstractShowable::widthInPoints() const {
  return Screen::Size().x / Common::GetParentCanvasScaleFactor(parentRect());
}

float JV_AbstractShowable::heightInPoints() const {
  return Screen::Size().y / Common::GetParentCanvasScaleFactor(parentRect());
}

void JV_AbstractShowable::OnCreate() {
  parent->Object().SetActive(false);
}

void JV_AbstractShowable::OnStart() {
  SetupAtEndOfFrame();
}

void JV_AbstractShowable::OnDestroy() {
  RemoveSelfFromActiveWindows();
  // A window that goes with its scene has already been dropped from the stack.
  mustPop_ = JV_ShowableManager::instanceNotNull() && JV_ShowableManager::instance().Holds(*this);
  if (shown_) {
    OnBeforeHide();
    OnAnimateHideCompleted();
  }
  LeaveStack();
  OnBeforeDestroy();
}

void JV_AbstractShowable::DestroyObject() {
  Object().Destroy();
}

Task<> JV_AbstractShowable::SetupAtEndOfFrame() {
  co_await EndOfFrame();
  if (!shown_) FixInitialPosition(showTransitionAnimation, /*showing=*/true);
  Setup();
  if (showOnStart) Show();
}

void JV_AbstractShowable::AddSelfToActiveWindows() {
  if (std::ranges::count(activeWindows, Ref(*this)) > 0) return;
  activeWindows.emplace_back(*this);
  OnActiveWindowsChanged.Raise();
}

void JV_AbstractShowable::RemoveSelfFromActiveWindows() {
  if (std::erase(activeWindows, Ref(*this)) > 0) OnActiveWindowsChanged.Raise();
}

void JV_AbstractShowable::LeaveStack() {
  if (std::exchange(mustPop_, false)) JV_ShowableManager::instance().PopWindow(*this);
}

void JV_AbstractShowable::AnimateShow(bool hideBlocker) {
  CancelTweens();
  FixInitialPosition(showTransitionAnimation, /*showing=*/true);
  animatingShowing_ = true;
  parent->takesInput = true;
  parent->Object().SetActive(true);

  if (blocker && !hideBlocker) {
    blockerTween_ = tween::Fade(*blocker, 1, showAnimationDuration).Eased(Ease::OutCirc);
  }
  if (showTransitionAnimation == None) return OnAnimateShowCompleted();
  animationTween_ =
      StartTransition(showTransitionAnimation, /*showing=*/true, showAnimationDuration)
          .OnComplete(*this, [this] { OnAnimateShowCompleted(); });
}

void JV_AbstractShowable::AnimateHide() {
  if (!shown_) return OnAnimateHideCompleted();
  FixInitialPosition(hideTransitionAnimation, /*showing=*/false);
  // It has had its answer. A tap on it from now on goes nowhere: not to its controls, which would
  // answer twice, nor through to what it uncovers, which may be changing under it.
  parent->takesInput = false;

  if (blocker) blockerTween_ = tween::Fade(*blocker, 0, hideAnimationDuration).Eased(Ease::OutCirc);
  if (hideTransitionAnimation == None) return OnAnimateHideCompleted();
  animationTween_ =
      StartTransition(hideTransitionAnimation, /*showing=*/false, hideAnimationDuration)
          .OnComplete(*this, [this] { OnAnimateHideCompleted(); });
}

void JV_AbstractShowable::CancelTweens() {
  animationTween_.Cancel();
  blockerTween_.Cancel();
}

void JV_AbstractShowable::FixInitialPosition(TransitionAnimation transition, bool showing) {
  if (blocker) blocker->SetAlpha(showing ? 0 : 1);
  if (transition == Fade) {
    parent->SetAlpha(showing ? 0 : 1);
  } else if (transition != None) {
    parentRect().SetAnchoredPosition(showing ? -Travel(transition) : Vec2{});
  }
}

Tween JV_AbstractShowable::StartTransition(TransitionAnimation transition, bool showing,
                                           float duration) {
  if (transition == Fade) {
    return tween::Fade(*parent, showing ? 1 : 0, duration).Eased(Ease::OutCirc);
  }
  return tween::MoveAnchored(parentRect(), showing ? Vec2{} : Travel(transition), duration)
      .Eased(Ease::OutQuint);
}

Vec2 JV_AbstractShowable::Travel(TransitionAnimation swipe) const {
  switch (swipe) {
    case SwipeLeft:
      return {-widthInPoints(), 0};
    case SwipeRight:
      return {widthInPoints(), 0};
    case SwipeTop:
      return {0, heightInPoints()};
    case SwipeBottom:
      return {0, -heightInPoints()};
    default:
      return {};
  }
}

void JV_AbstractShowable::OnAnimateShowCompleted() {
  animatingShowing_ = false;
  shown_ = true;
  OnShown();
}

void JV_AbstractShowable::OnAnimateHideCompleted() {
  shown_ = animatingHiding_ = false;
  try {
    parent->Object().SetActive(false);
    LeaveStack();
    OnHidden();
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::JV);
  }
  if (destroyOnClose) DestroyObject();
}

}  // namespace Jorvane
