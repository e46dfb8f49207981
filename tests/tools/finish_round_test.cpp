#include "monkey/finish_round.h"

#include "support/table_fixture.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Spades {
namespace {

using namespace Jorvane;

class FinishRoundTest : public TableTest {};

// Where the monkey stopped, the player gets out of whatever is open and plays a round to its end.
TEST_F(FinishRoundTest, ThePlayerGetsPastANoticeThatOffersOnlyItsOwnCloseButton) {
  DialogCanvasController::RequestNYIPopup("Tournaments");
  RunUntilReachable({"btnClose"}, 5);
  ASSERT_FALSE(CanTap("Close"));
  EXPECT_NO_THROW(monkey::FinishARound(*this));
  EXPECT_TRUE(CanTap("NextRound") || CanTap("NewGame"));
}

}  // namespace
}  // namespace Spades
