#include "platform/desktop/window.h"

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/desktop/folders.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/ttf_fonts.h"
#include "platform/engine/waits.h"
#include "platform/formats/strings.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/ui_system.h"
#include "support/child_process.h"
#include "support/sample_widgets.h"
#include "support/temp_folder.h"

namespace Jorvane::desktop {
namespace {

using testing::ElementsAre;

// A display of 1280 by 1000 pixels that nobody sees.
class DesktopWindowTest : public testing::Test {
 protected:
  DesktopWindowTest() {
    setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "none", true);
  }
  ~DesktopWindowTest() override {
    server_.Signal(SIGTERM);
    server_.Finish();
  }

  // Moves the real pointer, or presses real keys.
  static void Xdotool(const std::string& arguments) {
    ASSERT_EQ(ChildProcess(Split("xdotool " + arguments, ' ')).Finish(), 0) << arguments;
  }

  const TempFolder folder;

 private:
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1000x24"}};
};

// Notes what reaches the app.
class Witness : public Component, public WheelHandler {
 public:
  std::vector<std::string> seen;

  bool OnWheel(Vec2 notches) override {
    seen.push_back(notches.y > 0 ? "wheel up" : "wheel down");
    return true;
  }

 private:
  void OnApplicationPause(bool) override { seen.push_back("pause"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(DesktopWindowTest, TakesTheRealMouseAndKeyboardAndPausesBeforeASignalEndsIt) {
  Window window({"Sample", PackageFolder() / "icon.png", ScreenInfo{400, 600, 160}});
  SystemClock clock;
  TtfFonts fonts(PackageFolder());
  const auto audio = OpenAudio(clock);
  UiSystem ui;
  Engine engine({clock, window, fonts, *audio, window.GetScreen(), 0, {}, folder.Path()}, ui);

  SceneObject& root = SceneObject::World().AddChild("Canvas");
  root.Add<Canvas>();
  Witness& witness = root.Add<Witness>();
  AddButton(root, "Upper", {-100, 200}).onClick.Subscribe([&] { witness.seen.push_back("click"); });
  SceneObject& box = root.AddChild("Field");
  box.Add<Image>(Shape{}, kGrey);
  TextField& field = box.Add<TextField>();
  field.label = AddLabel(box, "");
  field.onEndEdit.Subscribe([&](const std::string& text) {
    witness.seen.push_back(text);
    std::raise(SIGTERM);
  });

  // The window is in the middle of the display, from (440, 200) on. Only the left button is a
  // finger.
  const auto play = [](TextField& field) -> Task<> {
    co_await NextFrame();
    Xdotool("mousemove 540 300 click 3 click 1 click 5 mousemove 640 500 click 1");
    co_await WaitUntil([&] { return field.IsFocused(); });
    co_await NextFrame();
    Xdotool("key A n n x BackSpace Return");
  };
  play(field);
  CallAfterRealTime(root, 60, [] { Engine::RequestQuit(); });
  window.Run(engine);

  EXPECT_THAT(witness.seen, ElementsAre("click", "wheel down", "Ann", "pause", "quit"));
  EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST_F(DesktopWindowTest, ShrinksToFitTheDisplayAndKeepsItsSizeInPoints) {
  const ScreenInfo screen = Window({"Sample", "", ScreenInfo{1536, 2048, 264}}).GetScreen();
  EXPECT_EQ(screen.height, 900);
  EXPECT_NEAR(screen.width / screen.dpi, 1536.0 / 264, 0.01);
  EXPECT_NEAR(screen.height / screen.dpi, 2048.0 / 264, 0.01);
}

TEST_F(DesktopWindowTest, TheGameOpensWithNoSoundCardSavesWhereXdgSaysAndEndsWellOnAnInterrupt) {
  setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
  ChildProcess game({BuiltProgram("spades")});
  Xdotool("search --sync --name ^Spades$");
  game.Signal(SIGINT);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "spades"));
}

}  // namespace
}  // namespace Jorvane::desktop
