/*
 * Runs the app inside the test and moves between home screen and table by taps, while saved game
 * and gems are also reached directly. The constructor returns once "Play" can be reached and a
 * further second has passed.
 */
#include "support/table_fixture.h"

#include "app/adapter/jorvane_adapter.h"
#include "launch/launch.h"
#include "platform/formats/files.h"
#include "userdata/wallet/user_wallet.h"

namespace Spades {

using namespace Jorvane;

TableTest::TableTest(const drive::Settings& settings, std::string_view remoteConfig)
    : EngineTest(settings), player(*this, static_cast<unsigned>(settings.seed)) {
  // Written before Launch, so that the values are in place when the app starts.
  WriteFileAtomically(Scratch("overlay") / "remote_config.json", remoteConfig);
  Launch(Scratch("overlay"));
  RunUntilReachable({"Play"}, 60);
  RunFor(1);
}

void TableTest::Press(std::string_view control) {
  RunUntilReachable({std::string(control)}, 60);
  // It may still be sliding in.
  RunFor(0.4);
  Tap(control);
}

bool TableTest::CanTap(std::string_view control) {
  return drive::FindTapPoint(control).has_value();
}

bool TableTest::Shows(std::string_view text) {
  return std::ranges::count(drive::VisibleTexts(), text) > 0;
}

void TableTest::LeaveTable() {
  Press("Menu");
  Press("Home");
  RunUntilReachable({"Play"}, 60);
}

void TableTest::Reopen(const std::function<void(CurrentGameState&)>& change) {
  LeaveTable();
  if (change) {
    // The file is edited while the home screen is up, before "Continue" is pressed.
    CurrentGameState saved = ParseSavedGame(ReadFile(SavedGamePath()));
    change(saved);
    WriteFileAtomically(SavedGamePath(), ToJsonText(saved));
  }
  Press("Continue");
}

int TableTest::Gems() {
  return JorvaneAdapter::GetMainCurrency().amount();
}

void TableTest::SetGems(int amount) {
  JorvaneAdapter& adapter = JorvaneAdapter::instance();
  // Both calls change the balance by an amount, so it is emptied first: from 30 to 100 goes 30 -
  // 30 + 100.
  adapter.RemoveVCFromPlayer(Gems());
  adapter.AddVCToPlayer(amount, JV_GemReceiveReason::Offered);
}

}  // namespace Spades
