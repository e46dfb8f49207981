#include "app/states/state_manager.h"

#include <chrono>

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

int entered = 0;

struct Waiting final : BaseState {
  std::string_view Name() const override { return "Waiting"; }
};

// Moves on as soon as it is entered, as the gameplay state does when an onboarding takes over.
struct Passing final : BaseState {
  std::string_view Name() const override { return "Passing"; }
  void OnEnter() override {
    BaseState::OnEnter();
    ++entered;
    StateManager::instance().SetState<Waiting>();
  }
};

class StateManagerTest : public EngineTest {
 protected:
  StateManager& states = StateManager::instance();
};

TEST_F(StateManagerTest, EntersAStateAgainOnlyWhenForced) {
  EXPECT_TRUE(states.SetState<Waiting>());
  const int logged = CountLogged("Waiting : ");
  EXPECT_FALSE(states.SetState<Waiting>());
  EXPECT_EQ(CountLogged("Waiting : "), logged) << "nothing is left or entered";

  // No frame runs here: the manager's first frame would start the app's own states.
  SkipTime(std::chrono::milliseconds(1250));
  BaseState* first = states.currentState();
  EXPECT_TRUE(states.SetState<Waiting>(true));
  EXPECT_NE(states.currentState(), first);
  EXPECT_EQ(CountLogged("Waiting : Exit (1.250)"), 1);
  EXPECT_EQ(CountLogged("Waiting : Enter"), 2);
}

TEST_F(StateManagerTest, AStateThatMovesOnWhileEnteredLeavesTheNewerOneCurrent) {
  EXPECT_TRUE(states.SetState<Passing>());
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(states.IsIn<Waiting>());
  EXPECT_EQ(CountLogged("Passing : Exit"), 1);
}

}  // namespace
}  // namespace Jorvane
