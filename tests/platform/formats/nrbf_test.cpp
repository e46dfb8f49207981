/*
 * Reads and writes records as binary streams, using a sample from another serializer and streams
 * put together by hand. Whole records are compared through their JSON text, which shows all the
 * listed members at once except pointers. The small builders further down produce single stream
 * records, and Stream wraps them so that Read can be given the result.
 */
#include "platform/formats/nrbf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/formats/files.h"
#include "platform/formats/sample_records.h"

namespace Jorvane {
namespace {

using namespace sample;
using namespace std::string_literals;

// Has the stored name of sample::Shelf, so the sample stream can be read into it although two of
// its members are not in that stream.
struct NewerShelf {
  static constexpr std::string_view kStoredName = "Sample.Shelf";

  std::optional<int> addedOptional = 1;
  int added = 2;
  int number = 0;
  JV_RECORD(NewerShelf, (addedOptional), (added), (number));
};

std::string SampleStream() {
  return ReadFile(SPADES_SOURCE_DIR "/fuzz/corpus/nrbf/shelf.bin");
}

template <typename T>
T Read(std::string_view bytes) {
  T record;
  EXPECT_TRUE(PopulateFromNrbf(record, bytes));
  return record;
}

std::string Int(std::int32_t number) {
  return {reinterpret_cast<const char*>(&number), 4};
}

// The header names object 1 as the root, so a record with the id 1 has to be among those passed
// in. The byte 0x0B ends the stream.
std::string Stream(const std::string& records) {
  return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B";
}

TEST(Nrbf, ReadsAForeignStreamAndItsOwnCopyOfIt) {
  const std::string expected =
      R"({"number":-7,"open":true,"title":"Pique ♠","missing":null,"stamp":"2025-03-14T15:07:09Z",)"
      R"("never":null,"answer":false,"days":[9204,9205],"kinds":[3,0],"items":[)"
      R"({"name":"one","count":1,"kind":3},{"name":"Pique ♠","count":null,"kind":0}],"tags":[")" +
      std::string(200, 'x') + "\"]}";

  auto shelf = Read<Shelf>(SampleStream());
  // Each item now points back at its shelf, so the writer is given a structure that refers to
  // itself.
  for (Item& item : shelf.items) item.owner = &shelf;

  EXPECT_EQ(ToJsonText(shelf), expected);
  EXPECT_EQ(ToJsonText(Read<Shelf>(ToNrbf(shelf))), expected);
}

TEST(Nrbf, DeclaresAClassAsTheOtherSerializerDoes) {
  const std::string theirs = SampleStream();
  // The compared stretch runs from the class record of object 1 to the type name System.Boolean,
  // whose 14 letters explain the length byte 0x0E.
  const std::size_t start = theirs.find("\x05"s + Int(1));
  const std::size_t end = theirs.find("\x0ESystem.Boolean");
  EXPECT_THAT(ToNrbf(Shelf{}), testing::HasSubstr(theirs.substr(start, end - start)));
}

TEST(Nrbf, AMemberThatTheStreamLacksKeepsItsDefaultOrBecomesEmpty) {
  // The optional member loses its default of 1 and becomes null, while the plain one keeps its 2.
  EXPECT_EQ(ToJsonText(Read<NewerShelf>(SampleStream())),
            R"({"addedOptional":null,"added":2,"number":-7})");
}

TEST(Nrbf, RefusesEveryTruncationAndAnotherClass) {
  const std::string whole = SampleStream();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THROW(Read<Shelf>(whole.substr(0, size)), NrbfError) << size;
  }
  EXPECT_THROW(Read<Item>(whole), NrbfError);
}

TEST(Nrbf, BoundsWhatAHostileStreamCanAskFor) {
  const auto objectArray = [](int id, int size) { return "\x10" + Int(id) + Int(size); };
  const auto reference = [](int id) { return "\x09" + Int(id); };
  // The node `id`, whose list holds the node `child` `copies` times.
  const auto node = [&](int id, int child, int copies) {
    // One node takes three ids: itself, its list and the array in that list. The length 8 is
    // written in octal because a hexadecimal escape would swallow the c of children.
    std::string bytes = "\x04" + Int(id) + "\x04Node" + Int(1) + "\010children\x02";
    bytes += "\x04" + Int(id + 1) + "\x04List" + Int(2) + "\x06_items\x05_size\x02\x00\x08"s;
    bytes += objectArray(id + 2, copies);
    for (int i = 0; i < copies; ++i) bytes += reference(child);
    return bytes + Int(copies);
  };
  std::string nested;
  // Each array has one element, the array that follows it, so the depth grows with the length of
  // the stream.
  for (int id = 1; id < 10'000; ++id) nested += objectArray(id, 1);
  std::string multiplying = node(31, 0, 0);
  // Ten nodes each list the next one 20 times. Unfolded into vectors of nodes, this short stream
  // would ask for 20 to the tenth power copies of node 31.
  for (int id = 1; id < 31; id += 3) multiplying += node(id, id + 3, 20);

  // The first case claims a huge array and fills it with a single run of nulls; the second puts a
  // run of three into an array of two. A node that lists itself fails by its depth, as the nested
  // arrays do.
  const std::pair<std::string, std::string> cases[] = {
      {objectArray(1, INT32_MAX) + "\x0E" + Int(INT32_MAX), "claims more"},
      {objectArray(1, 2) + "\x0D\x03", "run of nulls"},
      {"\x06" + Int(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
      {nested, "too deeply"},
      {node(1, 1, 1), "too deeply"},
      {node(1, 99, 1), "leads nowhere"},
      {multiplying, "claims more"}};
  for (const auto& [records, problem] : cases) {
    EXPECT_THAT([&] { Read<Node>(Stream(records)); },
                testing::ThrowsMessage<NrbfError>(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace Jorvane
