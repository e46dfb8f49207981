/*
 * Checks that an enum declared with JV_ENUM can list, print and parse its values.
 */
#include "platform/formats/enum.h"

#include <gtest/gtest.h>

namespace Jorvane {
namespace {

// Apple gives no number and so follows None: -1 + 1 = 0. An unnamed number such as 9 prints as
// digits.
JV_ENUM(Fruit, (None, -1), (Apple), (Pear, 4, R"({"a": 1, "b": 2})"));

TEST(Enum, KnowsItsNamesNumbersAndStringValues) {
  EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit(-1), Fruit(0), Fruit(4)}));
  EXPECT_EQ(fmt::format("{} {}", Fruit::Pear, Fruit(9)), "Pear 9");
  EXPECT_EQ(GetStringValue(Fruit::Pear), R"({"a": 1, "b": 2})");
  EXPECT_EQ(GetStringValue(Fruit::Apple), "");
  EXPECT_EQ(ParseEnum<Fruit>("apple"), std::nullopt);
  EXPECT_EQ(ParseEnum<Fruit>("apple", true), Fruit::Apple);
}

}  // namespace
}  // namespace Jorvane
