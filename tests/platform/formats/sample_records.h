/*
 * Declares the records that the binary stream tests fill, among them items that point back to
 * their shelf.
 */
#pragma once

#include "platform/formats/record.h"

// The records of fuzz/corpus/nrbf/shelf.bin, which another serializer wrote, and one that nests.

namespace Jorvane::sample {

JV_ENUM(Kind, (Plain), (Rare, 3));

struct Shelf;

struct Item {
  std::string name;
  std::optional<int> count;
  Kind kind{};
  Shelf* owner = nullptr;
  JV_RECORD(Item, (name), (count), (kind), (owner));
};

struct Shelf {
  static constexpr std::string_view kStoredName = "Sample.Shelf";

  int number = 0;
  bool open = false;
  std::string title;
  // The default is not null, so a null after reading must have come from the stream.
  std::optional<std::string> missing = "default";
  DateTime stamp;
  std::optional<DateTime> never;
  std::optional<bool> answer;
  StoredArray<int> days;
  StoredArray<Kind> kinds;
  std::vector<Item> items;
  std::vector<std::string> tags;
  JV_RECORD(Shelf, (number), (open), (title), (missing), (stamp), (never), (answer), (days),
            (kinds), (items), (tags));
};

struct Node {
  // A vector may be declared as a member while Node is still incomplete, so a node can hold nodes
  // by value.
  std::vector<Node> children;
  JV_RECORD(Node, (children));
};

}  // namespace Jorvane::sample
