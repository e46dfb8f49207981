/*
 * Lays measured figures out as plain text, one line each under a header. The cells are first
 * turned into strings, then the widest one sets its column's padding, so no line is written until
 * every row is known.
 */
#include "figures/figure_table.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Jorvane::figures {
namespace {

// Keeps about three significant digits: 123.4 gives 123, 12.34 gives 12.3 and 1.234 gives 1.23.
// The size is tested before rounding, so 99.96 comes out as 100.0.
std::string Amount(double value, const std::string& unit) {
  int decimals = 2;
  if (std::abs(value) >= 100) {
    decimals = 0;
  } else if (std::abs(value) >= 10) {
    decimals = 1;
  }
  return fmt::format("{:.{}f}{}{}", value, decimals, unit.empty() ? "" : " ", unit);
}

}  // namespace

std::string FigureTable(const std::vector<Figure>& figures) {
  struct Row {
    std::string name, ours, reference, limit, result;
  };
  std::vector<Row> rows{{"Figure", "Ours", "Reference", "Limit", "Result"}};
  for (const Figure& figure : figures) {
    std::string limit = Amount(figure.limit, figure.unit);
    if (!figure.rule.empty()) limit += fmt::format(" ({})", figure.rule);
    rows.push_back({figure.name, Amount(figure.ours, figure.unit),
                    figure.reference ? Amount(*figure.reference, figure.unit) : "-", limit,
                    figure.Passes() ? "pass" : "FAIL"});
  }

  // The result column ends its line, so it needs no width.
  std::size_t widths[4] = {};
  for (const Row& row : rows) {
    const std::size_t sizes[] = {row.name.size(), row.ours.size(), row.reference.size(),
                                 row.limit.size()};
    for (int i = 0; i < 4; ++i) widths[i] = std::max(widths[i], sizes[i]);
  }
  std::string table;
  for (const Row& row : rows) {
    table += fmt::format("{:<{}}  {:>{}}  {:>{}}  {:<{}}  {}\n", row.name, widths[0], row.ours,
                         widths[1], row.reference, widths[2], row.limit, widths[3], row.result);
  }
  return table;
}

}  // namespace Jorvane::figures
