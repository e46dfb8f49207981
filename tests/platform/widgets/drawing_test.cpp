/*
 * Checks what the interface draws, both as a list of draw calls and as colors in a rendered
 * picture. The length of the list shows what was batched or left out, and single pixels show
 * order, clipping and shape. Most tests place white or colored boxes on the canvas; the
 * two-colored flag sprite also tells which part of a picture ended up at a point.
 */
#include "platform/widgets/fade_group.h"
#include "platform/widgets/particles.h"
#include "support/widgets.h"

namespace Jorvane {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class DrawingTest : public WidgetTest {
 protected:
  // 20 by 10: its left half is red, and its right half blue.
  static SpritePtr Flag() {
    auto texture = std::make_shared<Texture>(Texture{.width = 20, .height = 10});
    // The remainder by 20 is the column, so columns 0 to 9 of each row are red.
    for (int i = 0; i < 200; ++i) {
      const auto bytes = (i % 20 < 10 ? kRed : kBlue).ToBytes();
      texture->pixels.insert(texture->pixels.end(), bytes.begin(), bytes.end());
    }
    return std::make_shared<Sprite>(
        Sprite{.texture = texture, .region = {0, 0, 20, 10}, .nativeSize = {20, 10}});
  }

  Image& AddPicture(RectF rect, SpritePtr sprite) {
    auto& image = AddBox(canvas, "Picture", rect).Require<Image>();
    image.SetSprite(std::move(sprite));
    return image;
  }

  static DrawList Frame() { return UiSystem().Draw(); }

  // As "RRGGBB".
  std::string PixelAt(int x, int y) {
    // The picture is rendered anew for each call and kept in a local, because the pointer below
    // leads into it. Its rows run from the top, while y counts from the bottom, hence the
    // subtraction.
    const Texture picture = Picture();
    const auto* pixel =
        &picture.pixels[std::size_t{4} * ((picture.height - 1 - y) * picture.width + x)];
    return fmt::format("{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
  }
};

TEST_F(DrawingTest, AlternatingTexturesShareDrawCallsUnlessTheyOverlap) {
  const SpritePtr flag = Flag();
  // Twenty plain boxes alternate with twenty flags. As no row touches another, all the boxes can
  // go into one call and all the flags into a second.
  for (float y = 0; y < 800; y += 40) {
    AddBox(canvas, "Row", {0, y, 100, 30});
    AddPicture({0, y, 20, 10}, flag);
  }
  EXPECT_EQ(Frame().size(), 2u);

  // The badge is a plain box again, but it lies over the first flag. It cannot join the earlier
  // boxes without being hidden, so it costs a third call.
  AddBox(canvas, "Badge", {0, 0, 5, 5}, kBlack);
  EXPECT_EQ(Frame().size(), 3u);
  EXPECT_EQ(PixelAt(2, 2), "000000");
  EXPECT_EQ(PixelAt(2, 42), "FF0000");
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotDrawn) {
  AddBox(canvas, "Clear", {0, 0, 50, 50}, kClear);
  AddBox(canvas, "OffScreen", {400, 0, 50, 50});
  AddBox(canvas, "Faded", {0, 0, 50, 50}).Add<FadeGroup>(0);
  AddBox(canvas, "Flat", {0, 0, 50, 50}).Rect().SetScale(0);
  // The window is transparent itself, and its child starts at 60, beyond the 50 that the mask lets
  // through.
  SceneObject& window = AddBox(canvas, "Window", {0, 0, 50, 50}, kClear);
  window.Add<Mask>();
  AddBox(window, "Clipped", {60, 0, 50, 50});
  AddBox(SceneObject::World(), "OnNoCanvas", {0, 0, 50, 50});
  EXPECT_TRUE(Frame().empty());
}

TEST_F(DrawingTest, ALargeFillIsBlendedOnlyWhileItIsTranslucent) {
  auto& group = AddBox(canvas, "Sheet", {0, 0, 400, 400}).Add<FadeGroup>();
  EXPECT_FALSE(Frame().at(0).blend);
  // White at 0.6 over black gives 0.6 * 255 = 153, which is 99 in hexadecimal.
  group.SetAlpha(0.6f);
  EXPECT_TRUE(Frame().at(0).blend);
  EXPECT_EQ(PixelAt(10, 10), "999999");
}

TEST_F(DrawingTest, AMaskClipsItsChildrenAndNothingThatIsBatchedWithThem) {
  AddBox(canvas, "Before", {100, 100, 20, 20}, kRed);
  SceneObject& window = AddBox(canvas, "Window", {0, 0, 50, 50});
  window.Add<Mask>();
  AddBox(window, "Wide", {0, 0, 80, 20}, kBlue);
  AddBox(canvas, "After", {200, 200, 20, 20}, kRed);
  // The blue box is 80 wide and the mask 50, so column 49 is the last one drawn. The red boxes
  // before and after lie outside the mask and must stay whole.
  EXPECT_EQ(PixelAt(49, 10), "0000FF");
  EXPECT_EQ(PixelAt(50, 10), "000000");
  EXPECT_EQ(PixelAt(110, 110), "FF0000");
  EXPECT_EQ(PixelAt(210, 210), "FF0000");
}

TEST_F(DrawingTest, AShapeHasSharpSidesAndRoundCornersAndAStrokeIsHollow) {
  // The edge at 10.3 must not leave a half-tinted column: 9 stays black and 10 is fully white. The
  // point (12, 12) is about 25 from the center of the rounded corner, more than the radius of 20.
  auto& image = AddBox(canvas, "Box", {10.3f, 10.3f, 100, 60}).Require<Image>();
  image.SetShape(Shape{.radius = 20});
  EXPECT_EQ(PixelAt(9, 40), "000000");
  EXPECT_EQ(PixelAt(10, 40), "FFFFFF");
  EXPECT_EQ(PixelAt(12, 12), "000000");

  image.SetShape(Shape{.radius = 20, .stroke = 2});
  // A stroke of 2 fills columns 10 and 11, and column 12 is already hollow.
  EXPECT_EQ(PixelAt(11, 40), "FFFFFF");
  EXPECT_EQ(PixelAt(12, 40), "000000");

  image.Object().Add<Outline>().color = kRed;
  EXPECT_EQ(PixelAt(9, 40), "FF0000");
}

TEST_F(DrawingTest, ModesAndFillAmountChooseThePartOfTheSprite) {
  using enum Image::Mode;
  Image& image = AddPicture({0, 0, 100, 100}, Flag());
  // A fill of 0.4 ends at x = 40. Fitted, the flag is 100 by 50 and spans y from 25 to 75, so 90
  // is empty. Covering, it is 200 by 100 and centered, so x = 10 shows its column 60 of 200, still
  // red.
  const struct {
    Image::Mode mode;
    float fill;
    int x, y;
    std::string color;
  } cases[] = {
      {Stretched, 1, 90, 90, "0000FF"},    {Stretched, 0.4f, 35, 50, "FF0000"},
      {Stretched, 0.4f, 45, 50, "000000"}, {Fitted, 1, 10, 50, "FF0000"},
      {Fitted, 1, 10, 90, "000000"},       {Covering, 1, 10, 90, "FF0000"},
  };
  for (const auto& c : cases) {
    image.SetMode(c.mode);
    image.SetFillAmount(c.fill);
    EXPECT_EQ(PixelAt(c.x, c.y), c.color) << c.x << ", " << c.y;
  }

  Sprite framed = *Flag();
  // The left 12 columns keep their size, so red ends at x = 10 and not at 50, as it would if the
  // whole flag were stretched.
  framed.border.left = 12;
  image.SetSprite(std::make_shared<Sprite>(framed));
  image.SetMode(Sliced);
  EXPECT_EQ(PixelAt(8, 50), "FF0000");
  EXPECT_EQ(PixelAt(14, 50), "0000FF");
}

TEST_F(DrawingTest, ParticlesWaitFlyAndLeaveTheScreenAtRest) {
  auto& particles = canvas.AddChild("Confetti").Add<Particles>();
  // The times below add up: 0.4 is within the delay, 2.2 is after the emission has ended at 1.5
  // but with particles still in flight, and by 2.7 all are gone.
  particles.emission = {.delay = 0.5f, .burst = 20, .rate = 10, .duration = 1};
  RunFor(0.4);
  EXPECT_TRUE(Frame().empty());
  RunFor(1.8);
  EXPECT_EQ(Frame().size(), 1u);
  RunFor(0.5);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(IsAtRest());
}

}  // namespace
}  // namespace Jorvane
