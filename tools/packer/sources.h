#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Jorvane::packer {

// What stands for each "{name}" of a template.
using Variables = std::map<std::string, std::string>;

// One asset of a bundle, before it is drawn or synthesised.
struct Source {
  std::string alias;
  std::filesystem::path file;  // Its extension says what kind of asset it is.
  Variables variables;
};

// The assets folder, with its tables, templates and includes (see assets/README.md).
class SourceTree {
 public:
  explicit SourceTree(std::filesystem::path root) : root_(std::move(root)) {}

  // The assets of a theme's folder, by alias. Rows of a table that contradict `given` are left out.
  std::vector<Source> List(const std::filesystem::path& folder, const Variables& given = {});

  // The asset at "<bundle>/<theme>/<alias>".
  Source Find(const std::string& address);

  // The source's text with its includes and variables filled in.
  std::string Expand(const Source& source);

  // Every file read so far: what the build must watch.
  const std::set<std::filesystem::path>& filesRead() const { return filesRead_; }

 private:
  std::string Read(const std::filesystem::path& file);
  std::vector<Source> ReadTable(const std::filesystem::path& file, const Variables& given);

  std::filesystem::path root_;
  std::set<std::filesystem::path> filesRead_;
};

}  // namespace Jorvane::packer
