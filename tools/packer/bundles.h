#pragma once

#include <filesystem>
#include <vector>

#include "packer/sources.h"

namespace Jorvane::packer {

// Packs `sources` into each of `files`. A file whose name ends in a quality ("_sd", "_md", "_hd")
// has its pictures drawn for that quality.
void WriteBundles(SourceTree& tree, const std::vector<Source>& sources,
                  const std::vector<std::filesystem::path>& files);

}  // namespace Jorvane::packer
