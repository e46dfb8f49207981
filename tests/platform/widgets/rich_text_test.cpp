/*
 * Checks the markup parser, which turns text into characters, one format for each of them, and a
 * list of link names. Whatever is not a valid tag must come out as plain text, and invalid UTF-8
 * must not upset the parsing around it. Shown reduces a result to its visible text for tests that
 * don't look at formats.
 */
#include "platform/widgets/text/rich_text.h"

#include <gtest/gtest.h>

#include "platform/widgets/label.h"
#include "platform/widgets/text/utf8.h"

namespace Jorvane {
namespace {

std::string Shown(std::string_view markup) {
  return EncodeUtf8(RichText::Parse(markup, 20).characters);
}

TEST(RichText, TagsNestAndEnd) {
  // The bold tag ends while the red opened inside it goes on, so tags need not close in reverse
  // order. Ending blue brings back red, and 50% is taken of the base size: 10 of 20.
  const auto text = RichText::Parse(
      "<b>a<color=#FF0000><u>b</u><color=blue><sub>c</sub></color></b><size=50%>d</size></color>"
      "<link=\"terms\"><size=30>e</size></link>f",
      20);
  const Color red{1, 0, 0};
  const CharacterFormat expected[] = {
      {.bold = true, .size = 20},
      {.bold = true, .underlined = true, .color = red, .size = 20},
      {.bold = true, .subscript = true, .color = Color{0, 0, 1}, .size = 20},
      {.color = red, .size = 10},
      {.size = 30, .link = 0},
      {.size = 20},
  };
  // The lengths must agree before the loop indexes the formats.
  ASSERT_EQ(text.characters, U"abcdef");
  for (int i = 0; const CharacterFormat& format : expected)
    EXPECT_EQ(text.formats[i++], format) << i;
  EXPECT_EQ(text.links.at(0), "terms");
}

TEST(RichText, BrokenMarkupIsShownAsItStands) {
  for (const char* broken :
       {"<", ">", "a < b > c", "<>", "</>", "</b>", "<b", "<marquee>x</marquee>", "<color=#12>x",
        "<color=>x</color>", "<size=0>", "<size=-3>", "<size=nan>", "<size=%>", "<b=1>", "<<<"}) {
    EXPECT_EQ(Shown(broken), broken);
  }
  // The first bracket starts no tag and is shown, but the tag right after it still counts.
  EXPECT_EQ(Shown("<<b>x<br>"), "<x\n");
}

TEST(RichText, EscapedTextIsNeverMarkup) {
  for (const char* text : {"<b>Ann</b>", "<lt>", "<<br>>", "<link=\"x\">"}) {
    EXPECT_EQ(Shown(Label::Escape(text)), text);
  }
}

TEST(RichText, EachInvalidByteBecomesAReplacementCharacter) {
  // A cut-off sequence gives one replacement for each of its bytes, two for the two here, and does
  // not swallow the tag that follows it.
  const std::pair<const char*, const char*> cases[] = {
      {"é♠🂡", "é♠🂡"},     {"a\xFFz", "a�z"},       {"\xE2\x99", "��"},           {"\xE2<b>z", "�z"},
      {"\xC0\xBC", "��"}, {"\xED\xA0\x80", "���"}, {"\xF4\x90\x80\x80", "����"},
  };
  for (const auto& [bytes, shown] : cases) EXPECT_EQ(Shown(bytes), shown);
}

}  // namespace
}  // namespace Jorvane
