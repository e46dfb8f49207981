#pragma once

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/task.h"
#include "platform/engine/tween.h"
#include "platform/widgets/fade_group.h"

namespace Jorvane {

// A swipe is named for the way the panel travels: `SwipeTop` enters from below and leaves above.
enum class TransitionAnimation { None, SwipeLeft, SwipeRight, SwipeTop, SwipeBottom, Fade };

// The base of every window: its way in and out, its backdrop, and its place on the window stack.
//
//   Show     OnBeforeShow, the transition, OnShown
//   Hide     OnBeforeHide, the transition (deaf to input), OnHidden, and with `destroyOnClose`
//            OnBeforeDestroy
//
// `Setup` runs once, at the end of the window's first frame, so a screen can fill a new window and
// show it before the window has sized itself.
class JV_AbstractShowable : public Component {
 public:
  // From `Show` until the hide begins, in the order shown.
  static inline std::vector<Ref<JV_AbstractShowable>> activeWindows;
  static inline Event<> OnActiveWindowsChanged;

  // Does nothing for a window that is shown or on its way in.
  void Show();
  // A window that is still on its way in disappears at once. One on its way out takes no input:
  // a tap on it reaches neither its controls nor what lies behind it.
  void Hide();

  bool shown() const { return shown_; }
  bool animatingShowing() const { return animatingShowing_; }
  // From the start of `Hide`, before `OnBeforeHide`, until the hide completes, or until
  // `OnBeforeHide` throws.
  bool animatingHiding() const { return animatingHiding_; }

  // Only the top window may show ads.
  bool IsTopWindow() const;
  void TryToShowAds();
  void HideAds() { OnHideAds(); }

  LayoutRect& parentRect() const { return innerParent->Rect(); }
  // Of the screen.
  float widthInPoints() const;
  float heightInPoints() const;

  Ref<FadeGroup> parent;       // all the content: active while the window shows, and what fades
  Ref<FadeGroup> innerParent;  // what a swipe moves; it rests at the anchored position (0, 0)
  Ref<FadeGroup> blocker;      // optional: the backdrop
  bool showOnStart = false;
  bool destroyOnClose = false;
  TransitionAnimation showTransitionAnimation = TransitionAnimation::Fade;
  float showAnimationDuration = 0.2f;
  TransitionAnimation hideTransitionAnimation = TransitionAnimation::Fade;
  float hideAnimationDuration = 0.2f;

 protected:
  void OnCreate() override;
  // An override of either of these two must call it.
  void OnStart() override;
  void OnDestroy() override;

  virtual void Setup() {}
  virtual void OnBeforeShow() {}
  virtual void OnShown() {}
  virtual void OnBeforeHide() {}
  virtual void OnHidden() {}
  virtual void DestroyObject();
  virtual void OnBeforeDestroy() {}
  virtual void OnDisplayAds() {}
  virtual void OnHideAds() {}

  // A popup's backdrop is dark enough for whatever opens over it.
  virtual bool IsPopup() const { return false; }

 private:
  friend class JV_ShowableManager;

  Task<> SetupAtEndOfFrame();
  void AddSelfToActiveWindows();
  void RemoveSelfFromActiveWindows();
  void LeaveStack();

  void AnimateShow(bool hideBlocker);
  void AnimateHide();
  void CancelTweens();
  void FixInitialPosition(TransitionAnimation transition, bool showing);
  Tween StartTransition(TransitionAnimation transition, bool showing, float duration);
  Vec2 Travel(TransitionAnimation swipe) const;
  void OnAnimateShowCompleted();
  void OnAnimateHideCompleted();

  bool shown_ = false;
  bool animatingShowing_ = false;
  bool animatingHiding_ = false;
  bool mustPop_ = false;
  Tween animationTween_;
  Tween blockerTween_;
};

}  // namespace Jorvane
