/*
 * Changes the look and sound of the table in the store and checks the result from outside: mean
 * colours in a screenshot, sprite names of the portraits and the clips that the device plays. A
 * test takes a Look before and after the store and compares the two, some of them again after a
 * relaunch. Saving has to apply the choice and closing has to drop it, with the network on or off.
 * The layout tests scroll the store in several languages and on several screens.
 */
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "platform/desktop/images.h"
#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

const std::set<std::string> kAnimals = {"Avatar_Fox", "Avatar_Panda", "Avatar_Owl",
                                        "Avatar_Cat", "Avatar_Bear",  "Avatar_Frog"};
// Each music variant has two clips and either may be playing, so the checks accept any one of its
// set.
const std::set<std::string> kMeadowMusic = {"Dandelion", "MorningDew"};
const std::set<std::string> kLoungeMusic = {"LateTable", "SlowShuffle"};

// What the table looks like, and sounds like, at a moment.
struct Look {
  // The mean colours of the cloth, of a card in the hand and of a card back, as 0 to 255.
  std::array<double, 3> cloth, face, back;
  std::vector<std::string> avatars;
  std::vector<std::string> sounds;
};

// Adds up the differences of the three channels, from 0 for equal colours to 765 for black against
// white. For example, (10, 20, 30) and (20, 20, 10) are 10 + 0 + 20 = 30 apart, which passes as a
// change where more than 20 is asked for.
double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  double sum = 0;
  for (int channel = 0; channel < 3; ++channel) sum += std::abs(a[channel] - b[channel]);
  return sum;
}

class CustomizationJourney : public Journey {
 protected:
  void StartAGame() {
    // The screen size is fixed because the scrolling and the strip of cloth use pixel positions
    // that belong to it.
    Launch({"--screen", "720x1280@320"});
    Tap("Play");
    Tap("SeeCards");
    Wait(2);
  }

  void OpenTheStore() {
    Tap("TableLook");
    WaitFor("backgrounds/Items/Midnight", 20);
  }

  // A variant of every row, from the top down, scrolling as the finger would.
  void PickOneOfEach() {
    // The order is that of the rows. The wheel turns one way only, so a row already scrolled past
    // would never come back and the loop would not end.
    for (const char* item :
         {"sndbackground/Items/Meadow", "cardbacks/Items/Royal", "backgrounds/Items/Midnight",
          "cards/Items/Bold", "avatars/Items/Animals"}) {
      while (!CanTap(item)) Do("wheel 360 800 -2");
      Tap(item);
    }
  }

  // Needs a card in the hand and a card back at North, as their places are read from the screen.
  // Nothing waits between the screenshot and those readings, so that both describe the same table.
  Look LookAtTheTable() {
    Wait(2);
    const auto shot = Scratch("table.png");
    Do("shot " + shot.string());
    const auto picture = desktop::DecodePixels(ReadFile(shot));
    const auto mean = [&](const Json& rect) {
      const int x0 = rect[0], y0 = rect[1], w = rect[2], h = rect[3];
      std::array<double, 3> sum{};
      for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
          for (int channel = 0; channel < 3; ++channel) {
            // Pixels lie row by row with four bytes each, of which the fourth is not read. In a
            // picture 720 wide, the pixel at x 10, y 930 starts at 4 * (930 * 720 + 10) = 2678440,
            // with red first, then green and blue.
            sum[channel] += picture->pixels[4 * (y * picture->width + x) + channel];
          }
        }
      }
      for (double& channel : sum) channel /= w * h;
      return sum;
    };

    Look look;
    // A strip of cloth between the bidding and the hand, clear of every control.
    look.cloth = mean(Json::array({0, 930, 60, 30}));
    look.face = mean(Nodes("Card").back()["rect"]);
    look.back = mean(Nodes("North/Back/Contents/Image").back()["rect"]);
    for (const Json& node : Nodes("Portrait/Picture")) look.avatars.push_back(node["sprite"]);
    // Kept in a variable because the loop below refers into it; a temporary could be gone before
    // the loop has read it.
    const Json device = Do("device");
    for (const Json& sound : device["audible"]) look.sounds.push_back(sound["clip"]);
    return look;
  }

  static void ExpectChosen(const Look& look, const Look& before) {
    // The midnight cloth is blue where the default one is green.
    EXPECT_GT(look.cloth[2], look.cloth[1]);
    EXPECT_GT(Distance(look.face, before.face), 20);
    EXPECT_GT(Distance(look.back, before.back), 20);
    EXPECT_THAT(look.avatars, Each(testing::AnyOfArray(kAnimals)));
    // This asks for a clip that is really playing. The check after it would hold in silence too.
    EXPECT_THAT(look.sounds, Contains(testing::AnyOfArray(kMeadowMusic)));
    EXPECT_THAT(look.sounds, Each(Not(testing::AnyOfArray(kLoungeMusic))));
  }
};

TEST_F(CustomizationJourney, WhatIsPickedAtTheTableShowsAtOnceAndAfterARelaunch) {
  StartAGame();
  const Look before = LookAtTheTable();
  // The default table has to differ from the choice to begin with, or the later checks would prove
  // nothing.
  ASSERT_GT(before.cloth[1], before.cloth[2]);
  ASSERT_THAT(before.avatars, Each(Not(testing::AnyOfArray(kAnimals))));

  OpenTheStore();
  PickOneOfEach();
  Tap("Save");
  // Saving may have to fetch the variants first, hence the longer limit of 30.
  WaitUntil([&] { return State()["windows"].empty(); }, 30);
  const Look after = LookAtTheTable();
  ExpectChosen(after, before);

  Relaunch();
  Tap("Continue");
  // The cards were seen before the relaunch, so the bid dialog opens with them face up.
  WaitFor("Bid0");
  ExpectChosen(LookAtTheTable(), before);
  OpenTheStore();
  for (const char* chosen : {"Meadow", "Royal", "Midnight", "Bold", "Animals"}) {
    // Scrolls down until the chosen variant shows its ring, so the names above must follow the
    // order of the rows.
    while (Nodes(std::string(chosen) + "/Tile/SelectedMark/Ring").empty()) {
      Do("wheel 360 800 -2");
    }
  }
}

TEST_F(CustomizationJourney, ClosingTheStoreChangesNothing) {
  StartAGame();
  const Look before = LookAtTheTable();
  OpenTheStore();
  PickOneOfEach();
  Tap("CustomizationStore/Close");
  WaitUntil([&] { return State()["windows"].empty(); }, 10);
  const Look after = LookAtTheTable();
  // Nearly equal is enough for the cloth, since it is measured from a screenshot; sprite names
  // have to match exactly.
  EXPECT_LT(Distance(after.cloth, before.cloth), 1);
  EXPECT_EQ(after.avatars, before.avatars);
  EXPECT_THAT(after.sounds, Contains(testing::AnyOfArray(kLoungeMusic)));

  Relaunch();
  Tap("Continue");
  // The cards were seen before the relaunch, so the bid dialog opens with them face up.
  WaitFor("Bid0");
  EXPECT_THAT(LookAtTheTable().avatars, Each(Not(testing::AnyOfArray(kAnimals))));
}

TEST_F(CustomizationJourney, OfflineTheStoreOffersWhatIsOnTheDeviceAndSaysWhatItCannotFetch) {
  StartAGame();
  Do("network off");
  Tap("TableLook");
  WaitFor("backgrounds/Items/Default", 20);
  // Its thumbnail has not been fetched yet, so without a network it is not on offer.
  EXPECT_FALSE(CanTap("backgrounds/Items/Midnight"));
  // The music "Off" ships with the app, so it needs no network.
  Tap("sndbackground/Items/Off");
  Tap("Save");
  WaitUntil([&] { return State()["windows"].empty(); }, 10);
  EXPECT_THAT(LookAtTheTable().sounds, IsEmpty());

  // A variant whose thumbnail arrived, but not the variant itself.
  Do("network on");
  Tap("TableLook");
  Tap("backgrounds/Items/Midnight");
  // The network goes after the thumbnail has come but before Save asks for the variant, so the
  // save fails and the message appears.
  Do("network off");
  Tap("Save");
  WaitFor("btnOK");
  EXPECT_TRUE(Shows("Check your internet connection"));
  Tap("btnOK");
  WaitUntil([&] { return State()["windows"].empty(); }, 10);
  // The failed save leaves the green cloth in place.
  EXPECT_GT(LookAtTheTable().cloth[1], LookAtTheTable().cloth[2]);

  Do("network on");
  Tap("TableLook");
  Tap("backgrounds/Items/Midnight");
  Tap("Save");
  WaitUntil([&] { return State()["windows"].empty(); }, 30);
  const Look look = LookAtTheTable();
  EXPECT_GT(look.cloth[2], look.cloth[1]);
  // The music turned off in the first visit stays off through the failed save and the successful
  // one.
  EXPECT_THAT(look.sounds, IsEmpty());
}

TEST_F(CustomizationJourney, AStoreClosedWhileItFetchesTheThumbnailsOpensWholeLater) {
  Serve("faults.json", R"({"storage": {"delay": 4}})");
  Launch();
  Tap("Customize");
  Wait(1);
  EXPECT_TRUE(Shows("Fetching the designs"));
  Tap("CustomizationStore/Close");
  // Outlasts the storage delay of four seconds, so the thumbnails arrive with the store already
  // closed, and no window may come of it.
  Wait(6);
  EXPECT_TRUE(State()["windows"].empty());

  Serve("faults.json", "{}");
  Tap("Customize");
  WaitFor("backgrounds/Items/Midnight", 20);
  EXPECT_FALSE(Shows("Fetching the designs"));
}

struct StoreLayouts : CustomizationJourney,
                      testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(StoreLayouts, EveryRowFitsFromTopToBottom) {
  // A copy, so that adding the language does not change the shared list of screens.
  auto flags = kScreens[std::get<0>(GetParam())];
  flags.insert(flags.end(), {"--locale", std::get<1>(GetParam())});
  Launch(flags);
  Tap("Customize");
  WaitFor("backgrounds/Items/Midnight", 20);
  ExpectSoundLayout();
  while (!CanTap("avatars/Items/Animals")) Do("wheel 300 900 -2");
  ExpectSoundLayout();
}

// Chosen pairs, not all combinations: the first screen takes three languages, the other two one
// each.
INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, StoreLayouts,
                         testing::Values(std::tuple(0, "de-DE"), std::tuple(0, "fr-FR"),
                                         std::tuple(0, "es-ES"), std::tuple(1, "en-US"),
                                         std::tuple(2, "de-DE")));

}  // namespace
}  // namespace Jorvane
