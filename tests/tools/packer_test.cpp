/*
 * Runs the real packer program on small input folders and checks its exit status, its output files
 * and its error text. A PackerRun does the whole run in its constructor, and the tests then read
 * the results from the same temporary folder, which lives as long as the object.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/formats/bundle_archive.h"
#include "platform/formats/files.h"
#include "support/temp_folder.h"

namespace Jorvane {
namespace {

using testing::HasSubstr;

// Runs the packer in a folder of these files.
class PackerRun : private TempFolder {
 public:
  // The arguments go to the shell unquoted so that it splits them into words. The program's error
  // stream lands in the file "errors" beside the inputs, where File can read it.
  PackerRun(std::string_view arguments, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) WriteFileAtomically(Path() / name, text);
    const std::string command =
        fmt::format("cd '{}' && '{}' {} 2>errors", Path().string(), SPADES_PACKER, arguments);
    succeeded = std::system(command.c_str()) == 0;
  }

  std::string File(std::string_view name) const { return ReadFile(Path() / name); }

  bool succeeded;
};

// The German part is inserted as a value, so its braces stay as they are, while the doubled braces
// of the pattern become single ones. It brings its own leading comma, and an empty string leaves
// the language out.
std::string Entry(std::string_view german) {
  return fmt::format(R"("Hi": {{"en": "Hi {{0}}", "es": "{{0}}", "fr": "{{0}}"{}}})", german);
}

TEST(Packer, WritesOneFlatFileForEachLanguage) {
  const PackerRun run("languages in out_",
                      {{"in/a.json", "{" + Entry(R"(, "de": "Na {0}")") + "}"}});
  ASSERT_TRUE(run.succeeded);
  EXPECT_THAT(run.File("out_de.json"), HasSubstr(R"("Hi": "Na {0}")"));
}

TEST(Packer, RefusesIncompleteTexts) {
  const std::string whole = Entry(R"(, "de": "{0}")");
  const struct {
    std::string first, second, error;
  } cases[] = {{Entry(""), "", "Hi lacks the language de"},
               {Entry(R"(, "de": "{1}")"), "", "Hi has other placeholders in de"},
               {whole + "," + whole, "", "Hi is already in a.json"},
               {whole, whole, "b.json: Hi is already in a.json"}};
  // In the first three cases b.json is an empty object, so the fault lies in a.json alone. The
  // last case repeats the key across two files, and the message then names both.
  for (const auto& [first, second, error] : cases) {
    const PackerRun run("languages in out_",
                        {{"in/a.json", "{" + first + "}"}, {"in/b.json", "{" + second + "}"}});
    EXPECT_FALSE(run.succeeded) << error;
    EXPECT_THAT(run.File("errors"), HasSubstr(error));
  }
}

TEST(Packer, ATableMultipliesItsBlocksAndKeepsItsThemesRows) {
  const PackerRun run(
      "bundle . deps in red out_hd",
      {{"in/a.table",
        "@template box.svg\n@alias {Theme}{size}{tone}\n"
        "@columns size\n10\n20\n@columns theme tone\nred f00\nblue 00f\n"},
       {"box.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="8" data-border="2 0 4 0">
             <rect width="5" height="5" fill="#{tone}"/></svg>)"}});
  ASSERT_TRUE(run.succeeded) << run.File("errors");
  // Two sizes times two themes make four rows, of which the argument "red" keeps two. At the scale
  // of 3.5, 10 by 8 becomes 35 by 28 and the border 2 0 4 0 becomes 7 0 14 0. The second sprite
  // starts at 41, which is 2 + 35 and a gap of 4.
  EXPECT_THAT(
      ReadBundleArchive(run.File("out_hd")).sprites,
      testing::ElementsAre(BundleSprite{"Red10f00", 0, 2, 2, 35, 28, 3.5f, {7, 0, 14, 0}},
                           BundleSprite{"Red20f00", 0, 41, 2, 70, 28, 3.5f, {7, 0, 14, 0}}));
  EXPECT_THAT(run.File("deps"), HasSubstr("box.svg"));
}

TEST(Packer, KeepsAPageGroupOnPagesOfItsOwn) {
  const auto box = [](std::string_view attributes) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {}>
                            <rect width="8" height="8" fill="#0f0"/></svg>)",
                       attributes);
  };
  // The two pictures of the "home" group stand between the plain ones in name order, so cutting
  // the list in two at one point could not give the expected pages.
  const PackerRun run("bundle . deps in default out", {{"in/A.svg", box("")},
                                                       {"in/B.svg", box(R"(data-page="home")")},
                                                       {"in/C.svg", box(R"(data-page="home")")},
                                                       {"in/D.svg", box("")}});
  ASSERT_TRUE(run.succeeded) << run.File("errors");
  const BundleContents contents = ReadBundleArchive(run.File("out"));
  ASSERT_EQ(contents.pages.size(), 2u);
  std::map<std::string, int> pageOf;
  for (const BundleSprite& sprite : contents.sprites) pageOf[sprite.name] = sprite.page;
  EXPECT_EQ(pageOf["A"], pageOf["D"]);
  EXPECT_EQ(pageOf["B"], pageOf["C"]);
  EXPECT_NE(pageOf["A"], pageOf["B"]);
}

TEST(Packer, RefusesWhatWouldShipBroken) {
  // The cases are a picture that draws nothing, a bar line after a note of three beats, a peak
  // above full level and a JSON text that breaks off. Each error is matched by a part of its
  // message.
  const struct {
    std::string file, text, error;
  } cases[] = {
      {"A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)", "nothing"},
      {"A.score", "voice harp 1\nC4/3 |", "a bar line stands at beat 3"},
      {"A.score", "peak 1.5\nvoice harp 1\nC4", "would clip"},
      {"A.json", "{", "no JSON"}};
  for (const auto& [file, text, error] : cases) {
    const PackerRun run("bundle . deps in default out", {{"in/" + file, text}});
    EXPECT_FALSE(run.succeeded) << error;
    EXPECT_THAT(run.File("errors"), HasSubstr(error));
  }
}

}  // namespace
}  // namespace Jorvane
