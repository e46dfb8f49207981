/*
 * Runs tweens on simulated time and checks the values, callbacks and rectangles that result. A
 * test starts a tween, advances the clock with RunFor and compares what the tween has written so
 * far. The tests of plain values share one helper, which resets the value and the completion count
 * whenever it starts a tween. The easing curves are also checked by themselves, without an object
 * or a clock.
 */
#include "platform/engine/tween.h"

#include "platform/engine/game_time.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

class TweenTest : public EngineTest {
 protected:
  // The value starts at -1, outside the tweened range, so that a tween still waiting can be told
  // from one that has written 0.
  Tween ZeroToHundred(float seconds) {
    value = -1;
    completions = 0;
    return tween::Value(object, 0.f, 100.f, seconds, [this](float v) { value = v; })
        .OnComplete([this] { ++completions; });
  }

  SceneObject& object = SceneObject::World().AddChild("Object");
  float value = 0;
  int completions = 0;
};

TEST(Ease, EveryOneStartsAtZeroAndEndsAtOneButThoseThatSwingBack) {
  for (int i = 0; i <= static_cast<int>(Ease::Shake); ++i) {
    SCOPED_TRACE(i);
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(ease, 1), ease == Ease::Punch || ease == Ease::Shake ? 0 : 1, 1e-6);
    // Neighbouring samples a thousandth apart may differ by at most 0.06; more counts as a jump.
    for (float t = 0; t < 0.999f; t += 0.001f) {
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.06) << "A jump at " << t;
    }
  }
}

TEST_F(TweenTest, FollowsItsEaseDelayAndLoops) {
  // Each shape is applied to a one-second tween from 0 to 100. InQuad at half time gives 0.5 * 0.5
  // * 100 = 25. PingPong at 9.25 seconds is a quarter into its tenth pass, which runs backward,
  // hence 75.
  const struct {
    const char* name;
    Tween (*shape)(const Tween&);
    double seconds;
    float value;
    bool completed;
  } cases[] = {
      {"linear", [](const Tween& t) { return t; }, 0.25, 25, false},
      {"ends on time", [](const Tween& t) { return t; }, 1, 100, true},
      {"eased", [](const Tween& t) { return t.Eased(Ease::InQuad); }, 0.5, 25, false},
      {"waiting", [](const Tween& t) { return t.Delayed(1); }, 0.9, -1, false},
      {"delayed", [](const Tween& t) { return t.Delayed(1); }, 1.5, 50, false},
      {"second loop", [](const Tween& t) { return t.Looped(2); }, 1.25, 25, false},
      {"looped", [](const Tween& t) { return t.Looped(2); }, 3, 100, true},
      {"on the way back", [](const Tween& t) { return t.PingPong(); }, 9.25, 75, false},
      {"there and back", [](const Tween& t) { return t.PingPong(1); }, 2, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Tween tween = c.shape(ZeroToHundred(1));
    RunFor(c.seconds);
    EXPECT_NEAR(value, c.value, 0.01);
    EXPECT_EQ(completions, c.completed);
    EXPECT_EQ(tween::IsTweening(object), !c.completed);
    // The endless PingPong would otherwise go on writing to the shared value during the next case.
    tween.Cancel();
  }
}

TEST_F(TweenTest, OnlyAnUnscaledOneMovesWhileTimeStandsStill) {
  Time::SetScale(0);
  ZeroToHundred(1).Unscaled();
  tween::Rotate(object.Rect(), 90, 1);
  RunFor(2);
  EXPECT_EQ(value, 100);
  EXPECT_EQ(object.Rect().Rotation(), 0);
}

TEST_F(TweenTest, ACancelledOneStaysWhereItIsAndNeverCompletes) {
  ZeroToHundred(1);
  RunFor(0.5);
  tween::CancelAll(object);
  RunFor(1);
  EXPECT_NEAR(value, 50, 0.01);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, StartsFromWhereItsTargetIsWhenTheDelayEndsAndLeavesTheOtherAxisAlone) {
  LayoutRect& rect = object.Rect();
  // This one starts at one second, when x is already 50, and is halfway to 100 at 1.5 seconds: 75.
  // The vertical one is then halfway to 30, although y was set to 0 in between.
  tween::MoveAnchored(rect, Axis::Horizontal, 100, 1).Delayed(1);
  tween::MoveAnchored(rect, Axis::Vertical, 30, 3);
  RunFor(0.5);
  rect.SetAnchoredPosition({50, 0});
  RunFor(1);
  EXPECT_NEAR(rect.AnchoredPosition().x, 75, 0.01);
  EXPECT_NEAR(rect.AnchoredPosition().y, 15, 0.01);
}

TEST_F(TweenTest, AFlipTurnsAboutTheUpAxisSoThatOnlyTheWidthIsSeenToShrink) {
  LayoutRect& rect = object.Rect();
  rect.Place(Anchor::Center, {}, {100, 140});
  tween::Flip(rect, 180, 3);
  // The seconds add up. After 1 the turn is at 60 degrees, and 100 * cos 60 = 50; after 1.5 it is
  // edge on; after 3 the full width is back.
  const std::pair<double, float> seen[] = {{1, 50}, {0.5, 0}, {1.5, 100}};
  for (const auto& [seconds, width] : seen) {
    RunFor(seconds);
    EXPECT_NEAR(rect.WorldBounds().Size().x, width, 0.5) << rect.Flip();
    EXPECT_NEAR(rect.WorldBounds().Size().y, 140, 0.01);
  }
  EXPECT_FLOAT_EQ(rect.Flip(), 180);
}

TEST_F(TweenTest, ACompletionMayThrowOrStartTheNextButNotOutliveItsOwner) {
  ExpectError("no slot");
  SceneObject& owner = object.AddChild("Owner");
  tween::Scale(object.Rect(), 2, 0).OnComplete([] { throw std::runtime_error("no slot"); });
  // The owner is destroyed before time runs on, so this callback must be dropped.
  tween::Scale(object.Rect(), 2, 0).OnComplete(owner, [] { ADD_FAILURE(); });
  // ZeroToHundred sets completions to 0 when it starts, so the 1 expected below comes from the
  // half-second tween itself.
  tween::Scale(object.Rect(), 2, 0).OnComplete([this] { ZeroToHundred(0.5f); });
  owner.DestroyNow();
  RunFor(1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Jorvane
