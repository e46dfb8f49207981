#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Jorvane::figures {

// One measured figure, beside what it is held against. A figure passes while it is at most its
// limit.
struct Figure {
  std::string name;
  std::string unit;
  double ours = 0;
  // What the same measurement gave for the bare program, if there is one.
  std::optional<double> reference;
  double limit = 0;
  // How the limit follows from the reference, such as "1.5 × reference".
  std::string rule;

  bool Passes() const { return ours <= limit; }
};

// The figures as a table: figure, ours, reference, limit, pass or fail.
std::string FigureTable(const std::vector<Figure>& figures);

}  // namespace Jorvane::figures
