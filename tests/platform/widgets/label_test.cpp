/*
 * Checks line breaking, shrinking, link and caret lookup, and drawing of labels. LayOut measures a
 * text without a scene, and tests take widths from it rather than from fixed numbers, so they
 * don't depend on the font's exact glyph widths. AddLabel puts a real label on the fixture's
 * canvas where a rect or pixels are needed.
 */
#include "platform/widgets/label.h"

#include <gmock/gmock.h>

#include "platform/widgets/text/text_layout.h"
#include "support/widgets.h"

namespace Jorvane {
namespace {

class LabelTest : public WidgetTest {
 protected:
  Label& AddLabel(std::string text, TextStyle style, Vec2 size) {
    auto& label = canvas.AddChild("Label").Add<Label>(style, std::move(text));
    label.Rect().Place(Anchor::BottomLeft, {}, size);
    return label;
  }

  static TextLayout LayOut(std::string_view text, float width = INFINITY) {
    return TextLayout::Of(RichText::Parse(text, 16), {}, width);
  }
};

TEST_F(LabelTest, LinesBreakAtBlanksAndHyphensAndInsideWordsOnlyWhenTheyMust) {
  // The width limit is measured from a second text. A hyphen inside a word allows a break after
  // it, but the one that starts "-100" does not, so that number moves down whole. The last case
  // leaves room for no letter, and a line still takes one.
  const struct {
    std::string text;
    std::string widthOf;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two one", "one two", {"one two ", "one"}},
      {"one well-played", "one well-pl", {"one well-", "played"}},
      {"lost -100", "lost -1", {"lost ", "-100"}},
      {"oooooo", "oooo", {"oooo", "oo"}},
      {"a\n\nb\n", "aaaa", {"a\n", "\n", "b\n", ""}},
      {"ab", "", {"a", "b"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    // The extra 1 keeps rounding from pushing out a text that just fits.
    for (const auto& line : LayOut(c.text, LayOut(c.widthOf).size.x + 1).lines) {
      lines.push_back(c.text.substr(line.first, line.end - line.first));
    }
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(LabelTest, ShrinksToFitButNoFurtherThanItsMinimum) {
  const float natural = LayOut("Statistiken").size.x;
  // LayOut measured at size 16, so the later minimum of 12 needs 12 / 16 = 0.75 of the natural
  // width: 0.8 is enough for it, 0.7 is not.
  Label& label = AddLabel("Statistiken", {.wraps = false}, {natural * 0.8f, 30});
  EXPECT_TRUE(label.Overflows());
  label.SetStyle({.wraps = false, .minSize = 12});
  EXPECT_FALSE(label.Overflows());
  label.Rect().SetWidth(natural * 0.7f);
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, FindsALinkUnderAPointAcrossLinesAndAlignments) {
  const Label& label = AddLabel("Read <link=\"terms\">the<br>terms</link> first",
                                {.size = 16, .alignment = Anchor::TopRight}, {200, 100});
  EXPECT_EQ(label.LinkAt({195, 90}), "terms");
  // Lines end at x 200, so going back by the width of "ms first" lands at the "m", inside the
  // link's second line.
  EXPECT_EQ(label.LinkAt({200 - LayOut("ms first").size.x, 70}), "terms");
  EXPECT_EQ(label.LinkAt({195, 70}), std::nullopt);
  EXPECT_EQ(label.LinkAt({10, 90}), std::nullopt);
}

TEST_F(LabelTest, EveryCaretIsFoundAgainAtItsOwnBox) {
  const Label& label = AddLabel("one two three\n\nfour", {}, {70, 200});
  // 13 + 2 + 4 characters make 19, and the caret can also stand behind the last one.
  for (int caret = 0; caret <= 19; ++caret) {
    EXPECT_EQ(label.CaretAt(label.Rect().ToWorld(label.CaretBox(caret).Center())), caret);
  }
}

// Glyphs are drawn at the size they have on screen, not stretched: the edge of a stem is no wider
// at one scale factor than at another.
TEST_F(LabelTest, ItsEdgesAreSharpAtEveryScaleFactor) {
  constexpr int kInk = 250;
  for (const float scale : {1.f, 1.37f, 2.75f, 4.f}) {
    canvas.Require<Canvas>().SetScaleFactor(scale);
    Label& label = AddLabel("I", {.size = 40, .weight = FontWeight::Bold}, {60, 60});
    const Texture picture = Picture();
    const RectF bounds = label.Rect().WorldBounds();
    // Picture rows count from the top while y grows upwards, so the row is flipped.
    const int row = picture.height - 1 - static_cast<int>(bounds.Center().y);
    int blurred = 0, inked = 0;
    for (int x = 0; x < static_cast<int>(bounds.Center().x); ++x) {
      const int red = picture.pixels[std::size_t{4} * (row * picture.width + x)];
      inked += red >= kInk;
      // Counting stops at the first inked pixel, so only the stem's left edge is measured.
      blurred += red > 0 && red < kInk && inked == 0;
    }
    EXPECT_GT(inked, 0) << scale;
    EXPECT_LE(blurred, 2) << scale;
    label.Object().DestroyNow();
  }
}

TEST_F(LabelTest, DrawsOddTextsInOneCallAndThenRests) {
  AddLabel("\xFF\x01 ♠ 漢 <size=900>W</size>", {}, {400, 800});
  AddLabel("squeezed", {.minSize = 1}, {-5, 0});
  Picture();
  EXPECT_EQ(GetEngine().LastDrawCallCount(), 1);
  EXPECT_TRUE(IsAtRest());
}

}  // namespace
}  // namespace Jorvane
