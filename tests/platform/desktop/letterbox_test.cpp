#include "platform/desktop/letterbox.h"

#include <gmock/gmock.h>

namespace Jorvane::desktop {
namespace {

TEST(Letterbox, ShowsTheWholeScreenAsLargeAsFitsCentredBetweenBars) {
  const struct {
    Vec2 screen, window;
    float scale;
    // Where the screen's corners land in the window.
    Vec2 topLeft, bottomRight;
  } cases[] = {
      {{400, 600}, {400, 600}, 1, {0, 0}, {400, 600}},
      // Wider than the screen: bars left and right.
      {{400, 600}, {1000, 900}, 1.5f, {200, 0}, {800, 900}},
      {{1080, 2340}, {1400, 1000}, 1000.f / 2340, {469, 0}, {930.54f, 1000}},
      // Taller: bars above and below.
      {{400, 600}, {900, 1500}, 2.25f, {0, 75}, {900, 1425}},
      // Smaller than the screen, and an odd margin rounded to a whole pixel.
      {{400, 600}, {201, 200}, 1.f / 3, {34, 0}, {167.33f, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
    const Letterbox box = Letterbox::Fit(c.screen, c.window);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale);
    const Vec2 topLeft = box.ToWindow({0, 0});
    const Vec2 bottomRight = box.ToWindow(c.screen);
    EXPECT_NEAR(topLeft.x, c.topLeft.x, 0.01);
    EXPECT_NEAR(topLeft.y, c.topLeft.y, 0.01);
    EXPECT_NEAR(bottomRight.x, c.bottomRight.x, 0.01);
    EXPECT_NEAR(bottomRight.y, c.bottomRight.y, 0.01);
    // Nothing of the screen falls outside the window.
    EXPECT_GE(topLeft.x, 0);
    EXPECT_GE(topLeft.y, 0);
    EXPECT_LE(bottomRight.x, c.window.x + 0.01);
    EXPECT_LE(bottomRight.y, c.window.y + 0.01);
  }
}

TEST(Letterbox, TakesAPointOfTheWindowBackToTheSameOneOnTheScreen) {
  const Letterbox box = Letterbox::Fit({400, 600}, {1000, 900});
  for (const Vec2 onScreen : {Vec2{0, 0}, Vec2{100, 100}, Vec2{399.5f, 599.5f}, Vec2{-30, 700}}) {
    const Vec2 back = box.ToScreen(box.ToWindow(onScreen));
    EXPECT_NEAR(back.x, onScreen.x, 1e-3);
    EXPECT_NEAR(back.y, onScreen.y, 1e-3);
  }
  // The button at (100, 100) of the screen is at (350, 150) of the window.
  EXPECT_EQ(box.ToScreen({350, 150}), (Vec2{100, 100}));
}

TEST(Letterbox, ABarShowsNothingOfTheScreen) {
  const Letterbox box = Letterbox::Fit({400, 600}, {1000, 900});
  const struct {
    Vec2 inWindow;
    bool shows;
  } cases[] = {
      {{500, 450}, true},  {{200, 0}, true},    {{799.9f, 899.9f}, true}, {{199.9f, 450}, false},
      {{800, 450}, false}, {{100, 150}, false}, {{950, 10}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box.Shows(c.inWindow), c.shows) << c.inWindow.x << ", " << c.inWindow.y;
  }
}

TEST(Letterbox, AWindowWithNoAreaShowsNothing) {
  for (const Vec2 window : {Vec2{0, 0}, Vec2{0, 600}, Vec2{400, 0}}) {
    const Letterbox box = Letterbox::Fit({400, 600}, window);
    EXPECT_FALSE(box.Shows({0, 0}));
    EXPECT_FALSE(box.Shows({200, 300}));
  }
}

}  // namespace
}  // namespace Jorvane::desktop
