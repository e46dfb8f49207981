/*
 * Turns records into JSON text and back through the members listed in JV_RECORD, and checks
 * lenient reading, defaults and the paths in error messages. Stall combines optional values,
 * nested records, maps with enum keys, pairs, a date, a pointer and a method. Grams has a text
 * form of its own, which Crate uses for its weight.
 */
#include "platform/formats/record.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/formats/date_time_text.h"

namespace Jorvane {
namespace {

JV_ENUM(Fruit, (Apple, 1), (Pear, 2), (Plum, 4));

struct Grams {
  int count = 0;
};

}  // namespace

// A specialization has to be declared outside the unnamed namespace, which is therefore closed
// above and opened again below.
template <>
struct StoredAs<Grams> {
  static std::string Store(Grams grams) { return fmt::format("{} g", grams.count); }
  // std::stoi stops at the first character that is no digit, so "250 g" gives 250. It throws on
  // "heavy", which reaches the caller as an error at crates[0].weight.
  static Grams Restore(const std::string& text) { return {std::stoi(text)}; }
};

namespace {

struct Crate {
  Fruit fruit = Fruit::Apple;
  Grams weight;
  JV_RECORD(Crate, (fruit), (weight));
};

class Stall {
 public:
  int Count() const { return static_cast<int>(crates.size()); }

  std::optional<std::string> owner;
  float price = 0.1f;
  // One crate is there from the start, so the count of 2 in the lenient test shows that reading
  // replaces the list and does not add to it.
  std::vector<Crate> crates{{}};
  std::map<Fruit, std::array<int, 2>> sold;
  std::vector<std::pair<std::string, bool>> flags;
  std::optional<DateTime> opened;
  Stall* neighbour = nullptr;

 private:
  std::int64_t id_ = 7;
  // This order is the order of the text. The name id_ loses its underscore, Count is written from
  // what the method returns, and the null neighbour is left out.
  JV_RECORD(Stall, (id_), (owner, "owner_name"), (price), (crates), (sold), (flags), (opened),
            (neighbour), (Count));
};

TEST(Record, WritesItsMembersInOrderAndReadsThemBack) {
  // Minus 210 minutes is the -03:30 in the expected date.
  SetLocalUtcOffset(std::chrono::minutes(-210));
  Stall stall;
  stall.crates = {{Fruit::Pear, {250}}};
  // As a key the enum is written by name, "Plum", but as the value of a member by number, such as
  // 2 for Pear.
  stall.sold[Fruit::Plum] = {3, 4};
  stall.flags = {{"z", true}, {"a", false}};
  stall.opened = DateTime::Of(2025, 3, 14, 15, 7, 9, DateTimeKind::Local);
  const std::string text =
      R"({"id":7,"owner_name":null,"price":0.1,"crates":[{"fruit":2,"weight":"250 g"}],)"
      R"("sold":{"Plum":[3,4]},"flags":{"z":true,"a":false},)"
      R"("opened":"2025-03-14T15:07:09-03:30","Count":1})";

  EXPECT_EQ(ToJsonText(stall), text);
  EXPECT_EQ(ToJsonText(FromJson<Stall>(ToJson(stall))), text);
}

TEST(Record, ReadsLenientlyAndKeepsDefaults) {
  // Member names match in any case, and unknown ones are skipped. "pear, Plum" combines 2 and 4 to
  // 6, a null crate takes its defaults, and the key "2" means Pear.
  const auto stall = FromJsonText<Stall>(
      R"({"OWNER_NAME":12,"extra":[],"crates":[{"fruit":"pear, Plum"},null],"sold":{"2":["5",6.0]}})");

  EXPECT_EQ(stall.owner, "12");
  EXPECT_EQ(stall.price, 0.1f);
  ASSERT_EQ(stall.Count(), 2);
  EXPECT_EQ(stall.crates[0].fruit, static_cast<Fruit>(6));
  EXPECT_EQ(stall.crates[1].fruit, Fruit::Apple);
  EXPECT_THAT(stall.sold.at(Fruit::Pear), testing::ElementsAre(5, 6));
  EXPECT_FALSE(FromJsonText<std::optional<Stall>>("null"));
}

TEST(Record, AnErrorNamesTheMember) {
  // Each message starts with the path to the faulty value. 4294967296 is two to the power 32, too
  // large for 32 bits.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"crates":[{},{"fruit":"Fig"}]})", "crates[1].fruit: expected a value of Fruit"},
      {R"({"crates":[{"weight":"heavy"}]})", "crates[0].weight: "},
      {R"({"sold":{"Pear":[1,2,3]}})", "sold.Pear[2]: too many"},
      {R"({"sold":{"Pear":[4294967296]}})", "sold.Pear[0]: expected a 32-bit number"},
      {R"({"id":1.5})", "id: expected a whole number"},
      {R"({"price":null})", "price: expected a number"},
      {R"({"opened":"2025-02-30"})", "opened: expected a date"},
      {R"({"pricee":1})", "pricee: unknown member"},
      {"[]", "expected an object"},
      {R"({"crates":[)", "parse error"},
      {std::string(100'000, '['), "nested too deeply"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJsonText<Stall>(text, UnknownMembers::Reject); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace Jorvane
