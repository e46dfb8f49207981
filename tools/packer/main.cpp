// Turns the sources under assets/ into the files of the app package. assets/CMakeLists.txt runs it.

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "packer/bundles.h"
#include "packer/drawing.h"
#include "packer/languages.h"
#include "packer/text.h"
#include "platform/formats/files.h"
#include "platform/formats/strings.h"

namespace Jorvane::packer {
namespace {

// Run throws this text when the command or its number of arguments does not match, and main prints
// it like any other error.
constexpr char kUsage[] = R"(usage:
  spades-packer bundle ASSETS DEPFILE FOLDER THEME OUTPUT...
  spades-packer picture ASSETS DEPFILE BUNDLE/THEME/ALIAS SCALE OUTPUT
  spades-packer languages FOLDER OUTPUT_STEM)";

// Tells the build which files `output` was made from.
void WriteDepfile(const std::string& depfile, const std::string& output, const SourceTree& tree) {
  std::string rule = ReplaceAll(output, " ", "\\ ") + ":";
  for (const auto& file : tree.filesRead()) rule += " " + ReplaceAll(file.string(), " ", "\\ ");
  WriteFileAtomically(depfile, rule + "\n");
}

void Run(const std::vector<std::string>& args) {
  if (args.size() >= 6 && args[0] == "bundle") {
    SourceTree tree(args[1]);
    const std::string& theme = args[4];
    // Source lists can use the theme in two spellings: "dark" is given as "dark" and as "Dark".
    const Variables given = {{"theme", theme},
                             {"Theme", ToUpper(theme.substr(0, 1)) + theme.substr(1)}};
    WriteBundles(tree, tree.List(args[3], given), {args.begin() + 5, args.end()});
    // The tree knows what was read only after the bundles are written, so this comes last. The
    // rule names the first output alone, though several may have been made.
    WriteDepfile(args[2], args[5], tree);
  } else if (args.size() == 6 && args[0] == "picture") {
    SourceTree tree(args[1]);
    Drawing drawing(tree, tree.Find(args[3]));
    WriteFileAtomically(args[5], EncodePng(drawing.Draw(Number(args[4])).bitmap));
    WriteDepfile(args[2], args[5], tree);
  } else if (args.size() == 3 && args[0] == "languages") {
    WriteLanguageFiles(args[1], args[2]);
  } else {
    throw std::invalid_argument(kUsage);
  }
}

}  // namespace
}  // namespace Jorvane::packer

// Failures below arrive as exceptions. The exit code 1 is what tells the build that the step
// failed.
int main(int argc, char** argv) {
  try {
    Jorvane::packer::Run({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "spades-packer: {}\n", error.what());
    return 1;
  }
}
