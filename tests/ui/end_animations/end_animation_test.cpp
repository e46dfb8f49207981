/*
 * Plays the animations that end a round or a game and checks what the player sees during and after
 * them. The fixture sets up the user data and waits for the texts to load, since the titles come
 * from the localization. The tests hold the task that Play returns and ask it whether the
 * animation is over.
 */
#include <utility>

#include <gmock/gmock.h>

#include "content/localization/localization_controller.h"
#include "drive/simulation/visible_ui.h"
#include "platform/engine/game_time.h"
#include "support/engine_fixture.h"
#include "ui/end_animations/end_animation_controller.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

class EndAnimationTest : public EngineTest {
 protected:
  EndAnimationTest() : EngineTest({.screen = drive::kSmallPhone}) {
    UserData::InitUserData();
    Await(JV_LocalizationController::instance().InitializeService());
  }

  static Task<> Play(AnimType type, std::string message = "", std::string additional = "") {
    return EndAnimationController::instance().PlayAnimation(type, std::move(message),
                                                            std::move(additional));
  }
};

TEST_F(EndAnimationTest, EachResultShowsItsPictureAndTextsAndThenLeavesNothingBehind) {
  const struct {
    AnimType type;
    std::string message, additional, sprite;
    std::vector<std::string> texts;
  } cases[] = {
      {AnimType::WinRound, "Nil made", "+100", "WinAnim_Star", {"Round won!", "Nil made\n+100"}},
      {AnimType::WinGame, "", "", "WinAnim_Cup", {"Victory!", "\n"}},
      {AnimType::LoseRound,
       "",
       "<size=20>Nil failed \n -100",
       "LoseAnim_Cloud",
       {"Round lost", "The cards fell their way.", "Nil failed \n -100"}},
      {AnimType::LoseGame,
       "",
       "",
       "LoseAnim_Cloud",
       {"Game over", "The next deal could be yours."}}};
  for (const auto& c : cases) {
    const Task<> playing = Play(c.type, c.message, c.additional);
    RunFor(2);
    EXPECT_FALSE(playing.IsDone());
    EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf(c.texts));
    EXPECT_THAT(drive::VisibleNodes(), Contains(testing::Field(&drive::UiNode::sprite, c.sprite)));
    EXPECT_THAT(drive::LayoutProblems(), IsEmpty());

    Await(playing, 2);
    RunFrames();
    EXPECT_THAT(drive::VisibleNodes(), IsEmpty());
  }
}

TEST_F(EndAnimationTest, ATapCutsItShortButFrozenTimeHoldsIt) {
  const Task<> playing = Play(AnimType::WinRound);
  RunFor(0.5);
  Time::SetScale(0);
  // Ten seconds pass for the player but none for the animation.
  RunFor(10);
  EXPECT_FALSE(playing.IsDone());

  Time::SetScale(1);
  Tap(Screen::Size() / 2);
  // Only 0.75 seconds of game time have run by the end, and the test above finds a won round still
  // playing after 2, so it is the tap that ends it.
  RunFor(0.25);
  EXPECT_TRUE(playing.IsDone());
}

}  // namespace
}  // namespace Jorvane
