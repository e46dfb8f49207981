#include "platform/desktop/window.h"

#include <array>
#include <bit>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/simulation/simulation.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/silent_audio.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/ttf_fonts.h"
#include "platform/engine/waits.h"
#include "platform/formats/files.h"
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

constexpr int kDisplayWidth = 1280, kDisplayHeight = 1000;

// A display of 1280 by 1000 pixels that nobody sees, but whose pixels a test may read.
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

  // What the display shows within `area`, read from the file in which the server keeps its screen.
  struct Area {
    int x, y, width, height;
  };
  Texture ReadDisplay(Area area) const {
    const std::string file = ReadFile(ScreenFolder() / "Xvfb_screen0");
    // The header is 32-bit numbers, most significant byte first.
    const auto field = [&](int index) {
      std::uint32_t value = 0;
      for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(file[4 * index + i]);
      return value;
    };
    enum {
      kHeaderSize = 0,
      kByteOrder = 7,
      kBitsPerPixel = 11,
      kBytesPerLine = 12,
      kRedMask = 14,
      kGreenMask = 15,
      kBlueMask = 16,
      kColours = 19
    };
    EXPECT_EQ(field(kBitsPerPixel), 32u);
    EXPECT_EQ(field(kByteOrder), 0u);  // least significant byte first
    const std::size_t firstPixel = field(kHeaderSize) + 12 * field(kColours);
    Texture picture{.width = area.width, .height = area.height};
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        const std::size_t at =
            firstPixel + std::size_t{field(kBytesPerLine)} * y + std::size_t{4} * x;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, file.data() + at, 4);
        for (const int mask : {kRedMask, kGreenMask, kBlueMask}) {
          const std::uint32_t bits = field(mask);
          picture.pixels.push_back((pixel & bits) >> std::countr_zero(bits));
        }
        picture.pixels.push_back(255);
      }
    }
    return picture;
  }

  const TempFolder folder;

 private:
  std::filesystem::path ScreenFolder() const { return folder.Path() / "display"; }

  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-fbdir",
                        (std::filesystem::create_directory(ScreenFolder()), ScreenFolder()),
                        "-screen", "0", fmt::format("{}x{}x24", kDisplayWidth, kDisplayHeight)}};
};

// Notes what reaches the app.
class Witness : public Component, public WheelHandler {
 public:
  std::vector<std::string> seen;

  bool OnWheel(Vec2 notches) override {
    seen.emplace_back(notches.y > 0 ? "wheel up" : "wheel down");
    return true;
  }

 private:
  void OnApplicationPause(bool) override { seen.emplace_back("pause"); }
  void OnApplicationQuit() override { seen.emplace_back("quit"); }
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
  AddButton(root, "Upper", {-100, 200}).onClick.Subscribe([&] {
    witness.seen.emplace_back("click");
  });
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

// A few widgets of every kind of drawing: shapes, a stroke, rounded corners and text. Its button,
// "Deal", is 120 by 60 pixels around (200, 180) of a screen of 400 by 600.
SceneObject& AddSampleScene() {
  SceneObject& root = SceneObject::World().AddChild("Canvas");
  root.Add<Canvas>();
  root.Add<Image>(Shape{}, Color::Hex(0x1D5C3A));
  AddButton(root, "Deal", {0, 120});
  SceneObject& ring = root.AddChild("Ring");
  ring.Rect().Place(Anchor::Center, {-80, -60}, {90, 90});
  ring.Add<Image>(Shape{.radius = 45, .stroke = 6}, Color::Hex(0xF2C14E));
  SceneObject& note = root.AddChild("Note");
  note.Rect().Place(Anchor::Center, {60, -160}, {220, 80});
  note.Add<Label>(TextStyle{.size = 22}, "<b>Spades</b> and <color=#E0457B>hearts</color>");
  return root;
}

// The per-channel differences of two pictures of one size: the mean, and the share of pixels that
// differ by more than a rounding would.
std::pair<double, double> Difference(const Texture& a, const Texture& b) {
  constexpr int kRounding = 24;
  double sum = 0;
  int far = 0;
  for (std::size_t i = 0; i < a.pixels.size(); i += 4) {
    int most = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      const int difference = std::abs(a.pixels[i + c] - b.pixels[i + c]);
      sum += difference;
      most = std::max(most, difference);
    }
    far += most > kRounding;
  }
  const double count = static_cast<double>(a.pixels.size()) / 4;
  return {sum / (3 * count), far / count};
}

TEST_F(DesktopWindowTest, ShowsWhatTheDriversShotOfTheSameSceneShows) {
  constexpr ScreenInfo kScreen{400, 600, 160};
  // The server draws its pointer into the screen.
  Xdotool("mousemove 0 0");
  Texture onDisplay;
  {
    Window window({"Sample", "", kScreen});
    ASSERT_EQ(window.GetScreen().width, kScreen.width);
    SystemClock clock;
    TtfFonts fonts(PackageFolder());
    SilentAudio audio(clock);
    UiSystem ui;
    Engine engine({clock, window, fonts, audio, window.GetScreen(), 0, {}, folder.Path()}, ui);
    AddSampleScene();
    // A few frames drawn, and time for the server to show the last. The task is handed what it
    // uses, since its frame keeps its arguments but not the captures of a lambda.
    const auto look = [](const auto& test, Texture& picture) -> Task<> {
      for (int frame = 0; frame < 5; ++frame) co_await NextFrame();
      co_await RealDelay(0.5);
      picture =
          test.ReadDisplay({(kDisplayWidth - kScreen.width) / 2,
                            (kDisplayHeight - kScreen.height) / 2, kScreen.width, kScreen.height});
      Engine::RequestQuit();
    };
    look(*this, onDisplay);
    window.Run(engine);
  }

  drive::Simulation simulation({.dataFolder = folder.Path() / "shot", .screen = kScreen});
  AddSampleScene();
  simulation.RunFrames(2);
  const Texture shot = simulation.Picture();

  ASSERT_EQ(onDisplay.pixels.size(), shot.pixels.size());
  const auto [mean, share] = Difference(onDisplay, shot);
  EXPECT_LT(mean, 1.0);
  EXPECT_LT(share, 0.005);
  // Against a picture of something else, the same measures are far apart.
  Texture blank = shot;
  std::ranges::fill(blank.pixels, 0);
  EXPECT_GT(Difference(onDisplay, blank).second, 0.5);
}

TEST_F(DesktopWindowTest, ResizedKeepsItsScreenShownWholeBetweenBarsThatTakeNoInput) {
  constexpr ScreenInfo kScreen{400, 600, 160};
  // In 1000 by 900 pixels the screen is shown half as large again, between bars 200 pixels wide.
  static constexpr Area kResized{0, 0, 1000, 900};
  constexpr float kScale = 1.5f;
  constexpr int kBar = 200;
  std::vector<std::string> seen;
  Texture onDisplay;
  {
    Window window({"Sample", "", kScreen});
    SystemClock clock;
    TtfFonts fonts(PackageFolder());
    SilentAudio audio(clock);
    UiSystem ui;
    Engine engine({clock, window, fonts, audio, window.GetScreen(), 0, {}, folder.Path()}, ui);
    SceneObject& root = AddSampleScene();
    Witness& witness = root.Add<Witness>();
    root.Find("Deal")->Require<Button>().onClick.Subscribe(
        [&] { witness.seen.emplace_back("click"); });

    const auto play = [](const auto& test, Texture& picture) -> Task<> {
      co_await NextFrame();
      // With no window manager, nothing stops a window from being moved and given any size.
      Xdotool("search --name ^Sample$ windowmove %1 0 0 windowsize %1 1000 900");
      for (int frame = 0; frame < 5; ++frame) co_await NextFrame();
      // The server draws its pointer into the screen.
      Xdotool("mousemove 1200 950");
      co_await RealDelay(0.5);
      picture = test.ReadDisplay(kResized);
      // The bar beside the button, and then the button, at (200, 180) of the screen: a click and a
      // turn of the wheel on each.
      Xdotool("mousemove 100 270 click 1 click 5 mousemove 500 270 click 1 click 5");
      co_await RealDelay(0.5);
      Engine::RequestQuit();
    };
    play(*this, onDisplay);
    window.Run(engine);
    seen = witness.seen;

    // The app was never told.
    EXPECT_EQ(Screen::Size(), (Vec2{400, 600}));
    const ScreenInfo screen = window.GetScreen();
    EXPECT_EQ(screen.width, kScreen.width);
    EXPECT_EQ(screen.height, kScreen.height);
    EXPECT_EQ(screen.dpi, kScreen.dpi);
  }
  EXPECT_THAT(seen, ElementsAre("click", "wheel down", "pause", "quit"));

  // The bars are of one calm colour, darker than anything of the scene.
  const auto pixel = [&](int x, int y) {
    const std::size_t at = 4 * (std::size_t{1} * y * kResized.width + x);
    return std::array{onDisplay.pixels[at], onDisplay.pixels[at + 1], onDisplay.pixels[at + 2]};
  };
  const auto bar = pixel(0, 0);
  EXPECT_LT(std::ranges::max(bar), 0x30);
  int offColour = 0;
  for (int y = 0; y < kResized.height; ++y) {
    for (const int x : {0, kBar - 1, kResized.width - kBar, kResized.width - 1}) {
      offColour += pixel(x, y) != bar;
    }
  }
  EXPECT_EQ(offColour, 0);

  // Between them, the driver's shot of the same scene, half as large again.
  drive::Simulation simulation({.dataFolder = folder.Path() / "shot", .screen = kScreen});
  AddSampleScene();
  simulation.RunFrames(2);
  const Texture shot = simulation.Picture();
  Texture shown{.width = kResized.width - 2 * kBar, .height = kResized.height};
  Texture enlarged = shown;
  for (int y = 0; y < shown.height; ++y) {
    for (int x = 0; x < shown.width; ++x) {
      const auto on = pixel(kBar + x, y);
      shown.pixels.insert(shown.pixels.end(), {on[0], on[1], on[2], 255});
      const auto from =
          shot.pixels.begin() + 4 * (static_cast<int>((y + 0.5f) / kScale) * kScreen.width +
                                     static_cast<int>((x + 0.5f) / kScale));
      enlarged.pixels.insert(enlarged.pixels.end(), from, from + 4);
    }
  }
  const auto [mean, share] = Difference(shown, enlarged);
  EXPECT_LT(mean, 2.0);
  EXPECT_LT(share, 0.02);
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

TEST(DesktopGame, WithNoDisplaySaysSoPlainlyAndFails) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const TempFolder folder;
  ChildProcess game({"sh", "-c", R"(exec "$0" --data "$1" 2>&1)", BuiltProgram("spades"),
                     folder.Path().string()});
  std::string said;
  while (const auto line = game.ReadLine()) said += *line + "\n";
  EXPECT_THAT(said, testing::HasSubstr("spades: There is no display to open a window on."));
  EXPECT_EQ(game.Finish(), EXIT_FAILURE);
}

}  // namespace
}  // namespace Jorvane::desktop
