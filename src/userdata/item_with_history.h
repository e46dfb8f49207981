#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/log/debug.h"
#include "platform/formats/record.h"
#include "userdata/counting.h"

namespace Jorvane {

template <typename T>
struct HistoryItemEntry {
  static constexpr std::string_view kStoredName = "HistoryItemEntry";
  using StoredArgument = T;

  T distinctItem{};
  int value = 0;
  JV_RECORD(HistoryItemEntry, (distinctItem), (value));
};

// A count for each item, on one day or in all.
template <typename T>
struct HistoryFullItem {
  static constexpr std::string_view kStoredName = "HistoryFullItem";
  using StoredArgument = T;

  std::optional<int> Count(T item) const {
    const auto entry = std::ranges::find(items, item, &HistoryItemEntry<T>::distinctItem);
    return entry == items.end() ? std::nullopt : std::optional(entry->value);
  }

  void Add(T item, int value) {
    for (HistoryItemEntry<T>& entry : items) {
      if (entry.distinctItem == item) entry.value = SaturatedSum(entry.value, value);
    }
  }

  int daysFromMill = 0;
  std::vector<HistoryItemEntry<T>> items;
  JV_RECORD(HistoryFullItem, (daysFromMill), (items));
};

// Counts events for a fixed set of items, in all and for each of the last days. An item outside the
// set is logged and counts nothing. A window of `noOfDays` is today and that many days before it.
template <typename T>
class ItemWithHistory {
 public:
  static constexpr std::string_view kStoredName = "ItemWithHistory";
  using StoredArgument = T;
  // The items that share the highest count, in the order of the set. Empty when nothing counted.
  using Leaders = std::vector<std::pair<T, int>>;

  ItemWithHistory() = default;
  ItemWithHistory(int historyCount, const std::vector<T>& items)
      : HistoryCount(historyCount), distinctItems(items.begin(), items.end()) {
    currentItemsValues = NewDay();
  }

  void UpdateValue(T item, int value) {
    if (!currentItemsValues.Count(item)) {
      return Report(fmt::format("{}, not found [{}]", item, ToJsonText(history)));
    }
    currentItemsValues.Add(item, value);
    const auto day = std::ranges::find(history, Today(), &HistoryFullItem<T>::daysFromMill);
    (day == history.end() ? history.emplace_back(NewDay()) : *day).Add(item, value);
    ClearOlderHistory();
  }

  void ClearOlderHistory() {
    std::erase_if(history,
                  [&](auto& day) { return !IsWithinDays(day.daysFromMill, HistoryCount); });
  }

  int GetValue(T item) const {
    if (const std::optional<int> total = currentItemsValues.Count(item)) return *total;
    const std::string problem =
        fmt::format("Retrieving item current value for {} , not found in history [{}]", item,
                    ToJsonText(currentItemsValues));
    Debug::LogError(problem);
    Report(problem);
    return 0;
  }

  int GetAllItemValues() const {
    int sum = 0;
    for (const auto& entry : currentItemsValues.items) sum = SaturatedSum(sum, entry.value);
    return sum;
  }

  int GetValueSinceXDays(T item, int noOfDays) const {
    int sum = 0;
    for (const HistoryFullItem<T>& day : history) {
      if (!IsWithinDays(day.daysFromMill, noOfDays)) continue;
      if (!day.Count(item)) {
        Report(fmt::format("Retrieving item history for {} , not found in history [{}]", item,
                           ToJsonText(history)));
        return 0;
      }
      sum = SaturatedSum(sum, *day.Count(item));
    }
    return sum;
  }

  Leaders GetMaxValues() const {
    return LeadersBy([&](T item) { return GetValue(item); });
  }

  Leaders GetMaxValuesSinceXDays(int noOfDays) const {
    return LeadersBy([&](T item) { return GetValueSinceXDays(item, noOfDays); });
  }

  HistoryFullItem<T> currentItemsValues;    // the totals, dated the day that counting began
  std::vector<HistoryFullItem<T>> history;  // only the days on which something was counted
  int HistoryCount = 0;                     // days kept besides today
  StoredArray<T> distinctItems;
  JV_RECORD(ItemWithHistory, (currentItemsValues), (history), (HistoryCount), (distinctItems));

 private:
  static void Report(const std::string& problem) {
    Debug::LogException(std::runtime_error(problem), ExceptionSource::JV);
  }

  HistoryFullItem<T> NewDay() const {
    HistoryFullItem<T> day{Today()};
    for (const T item : distinctItems) day.items.push_back({item});
    return day;
  }

  template <typename CountOf>
  Leaders LeadersBy(CountOf countOf) const {
    Leaders leaders;
    for (const T item : distinctItems) {
      const int count = countOf(item);
      const int best = leaders.empty() ? 1 : leaders.front().second;
      if (count > best) leaders.clear();
      if (count >= best) leaders.emplace_back(item, count);
    }
    return leaders;
  }
};

}  // namespace Jorvane
