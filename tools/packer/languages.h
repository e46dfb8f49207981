#pragma once

#include <filesystem>
#include <string>

namespace Jorvane::packer {

// Gathers the areas in `folder`, whose entries are "KEY": {"en": …, "es": …}, into one flat file
// "<outputStem><language>.json" for each language. Throws, naming every faulty entry, when one
// lacks a language, repeats a key or differs from the English in its placeholders.
void WriteLanguageFiles(const std::filesystem::path& folder, const std::string& outputStem);

}  // namespace Jorvane::packer
