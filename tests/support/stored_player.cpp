/*
 * Reads a few of the player's values straight from the stored files. Each file is parsed into a
 * graph whose objects refer to one another by id; Stored wraps one object and follows its members
 * by name. ReadStoredPlayer takes the three files one after another, so trouble with one leaves
 * the values of the others intact.
 */
#include "support/stored_player.h"

#include <vector>

#include "core/settings/statistic_types.h"
#include "platform/formats/files.h"
#include "platform/formats/nrbf/graph.h"

namespace Jorvane {
namespace {

// One object of a stream, looked at member by member.
class Stored {
 public:
  Stored(const nrbf::Graph& graph, const nrbf::Object& object) : graph_(graph), object_(object) {}
  // A root id that is not in the graph makes `at` throw, which ReadFileOf catches.
  static Stored Root(const nrbf::Graph& graph) { return {graph, graph.objects.at(graph.root)}; }

  // Each of these is none, or empty, where the member is missing, null or of another kind.
  std::optional<Stored> Member(std::string_view name) const {
    const nrbf::Value* value = Find(name);
    // Only a reference to another object counts; a number stored in place gives none, and Number
    // reads that itself.
    const auto* id = value ? std::get_if<nrbf::ObjectId>(value) : nullptr;
    if (!id || !graph_.objects.contains(*id)) return std::nullopt;
    return Stored(graph_, graph_.objects.at(*id));
  }
  std::optional<std::string> Text(std::string_view name) const {
    const auto member = Member(name);
    if (!member || member->object_.kind != nrbf::Object::Kind::Text) return std::nullopt;
    return std::string(member->object_.text);
  }
  // A number, or an enum's value.
  std::optional<long> Number(std::string_view name) const {
    if (const nrbf::Value* value = Find(name)) {
      if (const auto* number = std::get_if<std::int64_t>(value)) return *number;
    }
    // A .NET enum is stored as an object with its number in "value__", so the lookup goes one step
    // deeper: a member that refers to {value__: 3} gives 3.
    const auto member = Member(name);
    return member ? member->Number("value__") : std::nullopt;
  }
  std::string ClassName() const {
    return object_.layout ? std::string(object_.layout->name) : std::string();
  }
  // The elements of a `List`.
  std::vector<Stored> Items(std::string_view name) const {
    std::vector<Stored> items;
    const auto list = Member(name);
    const auto elements = list ? list->Member("_items") : std::nullopt;
    if (!elements) return items;
    // A .NET List keeps spare slots at the end of "_items", and "_size" tells how many are in use:
    // with size 3 and four slots, reading stops after three objects. A missing size counts as 0
    // and gives an empty result.
    const long size = list->Number("_size").value_or(0);
    for (const nrbf::Value& value : elements->object_.values) {
      const auto* id = std::get_if<nrbf::ObjectId>(&value);
      if (std::ssize(items) == size) break;
      if (id && graph_.objects.contains(*id)) items.emplace_back(graph_, graph_.objects.at(*id));
    }
    return items;
  }

 private:
  const nrbf::Value* Find(std::string_view name) const {
    if (!object_.layout) return nullptr;
    const auto& names = object_.layout->memberNames;
    // Stops at the shorter of the two lists, so a name without a value is not found.
    for (std::size_t i = 0; i < names.size() && i < object_.values.size(); ++i) {
      if (names[i] == name) return &object_.values[i];
    }
    return nullptr;
  }

  // Both refer into the parsed graph, so a Stored must not outlive it. ReadFileOf keeps the graph
  // and its bytes alive during the callback, and Text and ClassName return copies.
  const nrbf::Graph& graph_;
  const nrbf::Object& object_;
};

template <typename Read>
void ReadFileOf(const std::filesystem::path& file, const Read& read) {
  try {
    if (!std::filesystem::exists(file)) return;
    const std::string bytes = ReadFile(file);
    const nrbf::Graph graph = nrbf::ParseGraph(bytes);
    read(Stored::Root(graph));
  } catch (const std::exception&) {
    // Not whole: it holds nothing.
  }
}

}  // namespace

StoredPlayer ReadStoredPlayer(const std::filesystem::path& dataFolder) {
  StoredPlayer player;
  ReadFileOf(dataFolder / "Prefs", [&](const Stored& prefs) { player.id = prefs.Text("PWKID"); });
  ReadFileOf(dataFolder / "Wallet", [&](const Stored& wallet) {
    const std::vector<Stored> currencies = wallet.Items("vCurrencies");
    const long main = wallet.Number("mainCurrencyIndex").value_or(0);
    // Without a stored index the first currency is taken; an index outside the list leaves `gems`
    // unset.
    if (main >= 0 && main < std::ssize(currencies)) {
      if (const auto amount = currencies[main].Number("_amount")) player.gems = *amount;
    }
  });
  ReadFileOf(dataFolder / "Stats", [&](const Stored& stats) {
    for (const Stored& statistic : stats.Items("stats")) {
      const auto type = statistic.Member("statType");
      const auto value = statistic.Number("value");
      // A missing "aggregate" compares unequal, so that statistic is skipped.
      const bool counts = statistic.Number("aggregate") == long(StatisticAggregate::Sum);
      // Numbers of another enum class would be given the wrong names below. The dot demands the
      // whole class name after its namespace.
      if (!type || !value || !counts || !type->ClassName().ends_with(".UserGameStatisticType")) {
        continue;
      }
      const auto number = type->Number("value__").value_or(-1);
      // If a type occurs twice, the later value replaces the earlier one.
      player.counts[EnumName(static_cast<UserGameStatisticType>(number))] = int(*value);
    }
  });
  return player;
}

}  // namespace Jorvane
