#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/simulation/simulation.h"
#include "drive/simulation/visible_ui.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"
#include "platform/widgets/canvas.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace Jorvane {

// The fixture of a test that needs the engine: a running `drive::Simulation`, whose calls it
// inherits, with an empty data folder and the built package. An error in the log that the test has
// not announced fails it.
//
//   TEST_F(RulesSheetTest, Closes) {
//     Instantiate(RulesSheetTemplate, AddCanvas());
//     RunFor(0.5);
//     EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
//     Tap("Close");
//     ...
//
// For another screen, locale or date, derive and pass settings: `: EngineTest({.locale =
// "de-DE"})`.
class EngineTest : public testing::Test, private TempFolder, public drive::Simulation {
 protected:
  explicit EngineTest(drive::Settings settings = {});
  ~EngineTest() override;

  const std::filesystem::path& DataFolder() const { return CurrentHost().dataFolder; }
  // A path for the test's own use, outside the data folder.
  std::filesystem::path Scratch(std::string_view name) const { return Path() / name; }

  // A root canvas whose units are points.
  static SceneObject& AddCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    SceneObject& root = SceneObject::World().AddChild(std::move(name));
    root.Add<Canvas>(sortingOrder).SetScaleFactor(Screen::Dpi() / 160);
    return root;
  }

  // Runs frames until the task ends, and gives its result or throws what it threw.
  template <typename T>
  T Await(const Task<T>& task, double seconds = 120) {
    if (!RunUntil([&] { return task.IsDone(); }, seconds)) {
      throw std::runtime_error("The task did not end");
    }
    return task.Result();
  }

  // Announces errors that contain `part`. At least one must be logged by the end of the test.
  void ExpectError(std::string part) { log_.Expect(std::move(part)); }
  // How many log entries of any type have contained `part` so far.
  int CountLogged(std::string_view part);

 private:
  LogWatch log_;
};

}  // namespace Jorvane
