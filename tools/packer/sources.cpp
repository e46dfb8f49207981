/*
 * Finds the assets of a folder and produces their text. List turns plain files into one source
 * each and tables into one per joined row, while Find picks a single source out of such a list.
 * Expand then reads a source's file and fills in its variables and includes. Tables and expanded
 * files are read through Read, which records them, so a template shows up in filesRead only once
 * it has been expanded.
 */
#include "packer/sources.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "packer/text.h"
#include "platform/formats/files.h"

namespace Jorvane::packer {
namespace {

namespace fs = std::filesystem;

std::string FillIn(std::string_view text, const Variables& variables) {
  return ReplaceSpans(text, "{", "}", [&](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    // Braces around an unknown name stay as they are, so a text may use them for other things.
    if (found == variables.end()) return std::nullopt;
    return found->second;
  });
}

// Every pairing of a left and a right row that agree in the columns they share.
std::vector<Variables> Join(const std::vector<Variables>& lefts,
                            const std::vector<Variables>& rights) {
  std::vector<Variables> rows;
  for (const Variables& left : lefts) {
    for (const Variables& right : rights) {
      // insert() leaves a column the left row already has, so the comparison is with the left
      // value. Blocks of 2 and 3 rows that share no column give all 6 pairings.
      Variables row = left;
      const bool agree = std::ranges::all_of(
          right, [&](const auto& cell) { return row.insert(cell).first->second == cell.second; });
      if (agree) rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::string InsideOfRoot(const std::string& svg) {
  const auto start = svg.find('>', svg.find("<svg"));
  const auto end = svg.rfind("</svg>");
  if (start == std::string::npos || end == std::string::npos)
    throw std::runtime_error("an include is no SVG");
  return svg.substr(start + 1, end - start - 1);
}

}  // namespace

std::vector<Source> SourceTree::List(const fs::path& folder, const Variables& given) {
  std::vector<Source> sources;
  for (const fs::path& file : fs::directory_iterator(root_ / folder)) {
    if (file.extension() == ".table") {
      std::ranges::move(ReadTable(file, given), std::back_inserter(sources));
    } else if (!file.filename().string().starts_with('.')) {
      sources.push_back({file.stem(), file, given});
    }
  }
  // Directory order is unspecified, so sorting makes the result repeatable. It also puts equal
  // aliases side by side for adjacent_find. "boat.svg" and "boat.wav" share the alias "boat" and
  // are refused.
  std::ranges::sort(sources, {}, &Source::alias);
  if (const auto twin = std::ranges::adjacent_find(sources, {}, &Source::alias);
      twin != sources.end()) {
    throw std::runtime_error(fmt::format("{} holds {} twice", folder.string(), twin->alias));
  }
  return sources;
}

Source SourceTree::Find(const std::string& address) {
  const fs::path path = fs::path("bundles") / address;
  for (Source& source : List(path.parent_path())) {
    if (source.alias == path.filename()) return source;
  }
  throw std::runtime_error(fmt::format("there is no asset {}", address));
}

std::string SourceTree::Expand(const Source& source) {
  return ReplaceSpans(FillIn(Read(source.file), source.variables), "<!-- include ", " -->",
                      [&](const std::string& file) {
                        // Variables are filled in before includes are looked for, so an include's
                        // path may contain "{name}". The path starts at the root folder, not at
                        // the including file, and the included file gets the same variables.
                        return InsideOfRoot(Expand({source.alias, root_ / file, source.variables}));
                      });
}

std::string SourceTree::Read(const fs::path& file) {
  // Recorded before reading, so a file whose reading fails is listed too.
  filesRead_.insert(file);
  return ReadFile(file);
}

std::vector<Source> SourceTree::ReadTable(const fs::path& file, const Variables& given) {
  std::string templateFile, alias;
  std::vector<std::string> columns;
  std::vector<std::vector<Variables>> blocks;
  for (const auto& words : WordsByLine(Read(file))) {
    if (words[0] == "@template" && words.size() == 2) {
      templateFile = words[1];
    } else if (words[0] == "@alias" && words.size() == 2) {
      alias = words[1];
    } else if (words[0] == "@columns") {
      columns.assign(words.begin() + 1, words.end());
      blocks.emplace_back();
    } else if (words.size() == columns.size()) {
      Variables& row = blocks.back().emplace_back();
      for (std::size_t i = 0; i < words.size(); ++i) row[columns[i]] = words[i];
    } else {
      throw std::runtime_error(
          fmt::format("{}: the row \"{}\" does not fit the columns", file.string(), words[0]));
    }
  }

  // Starting from `given` lets the first Join drop the rows that contradict it. A table without
  // any block yields one source, made from `given` alone.
  std::vector<Variables> rows = {given};
  for (const auto& block : blocks) rows = Join(rows, block);
  std::vector<Source> sources;
  sources.reserve(rows.size());
  for (const Variables& row : rows) {
    sources.push_back({FillIn(alias, row), root_ / FillIn(templateFile, row), row});
  }
  return sources;
}

}  // namespace Jorvane::packer
