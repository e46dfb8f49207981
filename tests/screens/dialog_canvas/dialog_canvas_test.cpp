/*
 * Raises requests on DialogCanvasController and checks which windows the canvas opens for them, by
 * the size of activeWindows and by the visible texts. The locale is German, so localized texts
 * appear in German, while messages passed in by a test appear as given.
 */
#include "screens/dialog_canvas_fixture.h"
#include "ui/layout/screen_metrics.h"
#include "ui/windows/abstract_showable.h"

namespace Jorvane {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

class DialogCanvasTest : public DialogCanvasFixture {
 protected:
  DialogCanvasTest() : DialogCanvasFixture({.locale = "de-DE"}) {}
};

TEST_F(DialogCanvasTest, ServesEachRequestOnceAndOnlyWhileItIsEnabled) {
  canvas->SetEnabled(false);
  // A request made while the canvas is disabled is lost, not kept for later: after enabling, only
  // the second message has a window.
  DialogCanvasController::RequestErrorPrompt("Lost");
  canvas->SetEnabled(true);
  DialogCanvasController::RequestErrorPrompt("No video");
  Settle();
  EXPECT_THAT(JV_AbstractShowable::activeWindows, SizeIs(1));
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Ooooops", "No video", "OK"}));
}

TEST_F(DialogCanvasTest, EachRequestOpensAFreshCopyAndSomeOpenNothing) {
  DialogCanvasController::RequestErrorPrompt("First");
  DialogCanvasController::RequestErrorPrompt("Second");
  DialogCanvasController::RequestAchievementsDialog();
  DialogCanvasController::RequestLeaderboardPrompt();
  Settle();
  // Two of the four requests open a window. The second error gets its own copy instead of
  // replacing the text of the first.
  EXPECT_THAT(JV_AbstractShowable::activeWindows, SizeIs(2));
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"First", "Second"}));
}

TEST_F(DialogCanvasTest, WithoutAnAppToPromoteMoreGamesIsComingSoon) {
  DialogCanvasController::RequestMoreGamesDialog();
  Settle();
  EXPECT_THAT(drive::VisibleTexts(),
              IsSupersetOf({"Bald verfügbar",
                            "An „Weitere Spiele“ arbeiten wir noch. Schau bald "
                            "wieder vorbei!"}));
}

TEST_F(DialogCanvasTest, ASecondCanvasServesNothingAndLeavesTheBarAlone) {
  RunFrames();
  // The fixture's canvas already exists and has run some frames. If this second one served
  // requests too, the request below would open two windows.
  Instantiate(DialogCanvasTemplate, SceneObject::World());
  DialogCanvasController::RequestNYIPopup("Poker");
  Settle();
  EXPECT_THAT(JV_AbstractShowable::activeWindows, SizeIs(1));
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Bald verfügbar", "Schließen"}));
  EXPECT_GT(Common::GetTopMenuHeightInPoints(), 0);
}

}  // namespace
}  // namespace Jorvane
