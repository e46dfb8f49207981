/*
 * Sends each purchase through one path: the input blocker goes up, the adapter is asked for
 * payment, and its answer comes back to a callback. For some cheats that callback drops the
 * blocker and acts here; for the others it belongs to the caller, who does both. The amounts
 * charged are read once, in `OnCreate`, which must therefore run before the first purchase.
 */
#include "game/flow/cheat_manager.h"

#include <utility>

#include <fmt/format.h>

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "core/remote_config/keys.h"
#include "core/remote_config/remote_config.h"
#include "game/flow/game.h"
#include "game/table/ui_manager.h"

namespace Spades {

using namespace Jorvane;

namespace {

// By `Cheat`.
constexpr struct {
  // The enum value is the row number: `Hint` is 3 and finds the fourth row. Reordering one without
  // the other would charge under the wrong name and price.
  const char* name;
  RCGameKeys priceKey;
} kCheats[] = {{"Undo", RCGameKeys::RCG_Cheat_1_Gems_Cost},
               {"TrickHistory", RCGameKeys::RCG_Cheat_2_Gems_Cost},
               {"Restart", RCGameKeys::RCG_Cheat_3_Gems_Cost},
               {"Hint", RCGameKeys::RCG_Cheat_4_Gems_Cost},
               {"Reshuffle", RCGameKeys::RCG_Cheat_5_Gems_Cost}};

// A price that is no number costs nothing, and so does a negative one, which is damaged too: it
// would pay nothing and count as gems given back.
int ConfiguredCost(int cheat) {
  constexpr int kFallback = 0;
  const RCGameKeys key = kCheats[cheat].priceKey;
  const int price = RemoteConfig::GetRCValueForGeneric(key, kFallback);
  // Zero is a valid price and passes without a warning; -5 is logged and becomes 0.
  if (price >= 0) return price;
  Debug::LogWarning(fmt::format("{} {} is no price; {} is used", EnumName(key), price, kFallback));
  return kFallback;
}

}  // namespace

// Static, so it reads the configuration itself instead of the `cheatCosts` of a table.
int CheatManager::PriceOf(Cheat cheat) {
  return JorvaneAdapter::GemEnabled() ? ConfiguredCost(static_cast<int>(cheat)) : 0;
}

void CheatManager::OnCreate() {
  for (int i = 0; i < std::ssize(cheatCosts); ++i) cheatCosts[i] = ConfiguredCost(i);
}

void CheatManager::UndoMove() {
  // `Game::Manager` is looked up when the action runs, after payment, not when the cheat is asked
  // for.
  Buy(Cheat::Undo, [] { Game::Manager->UndoMove(); });
}

void CheatManager::TrickHistory() {
  Buy(Cheat::TrickHistory, [] { Game::Manager->uiManager->ShowTrickHistory(); });
}

void CheatManager::PlayCardHint() {
  Buy(Cheat::Hint, [] { Game::Manager->uiManager->PlayCardHint(); });
}

void CheatManager::DealAgain() {
  Buy(Cheat::Reshuffle, [] { Game::Manager->Reshuffle(); });
}

// Nothing here drops the blocker; that is left to the answer, whether paid or refused.
void CheatManager::TryRestartRound(Answer onRestartSucceed) {
  Charge(Cheat::Restart, std::move(onRestartSucceed));
}

void CheatManager::BiddingHint(Answer callback) {
  Charge(Cheat::Hint, std::move(callback));
}

// Has the same name and price as `DealAgain`, but the redeal is up to the caller.
void CheatManager::Reshuffle(Answer callback) {
  Charge(Cheat::Reshuffle, std::move(callback));
}

void CheatManager::StopAction() {
  Game::Manager->uiManager->hitBlocker->SetActive(true);
}

void CheatManager::StartAction() {
  Game::Manager->uiManager->hitBlocker->SetActive(false);
}

void CheatManager::Charge(Cheat cheat, Answer answer) {
  // Raised before the request, so that even an immediate answer finds the blocker up and can drop
  // it.
  StopAction();
  const int index = static_cast<int>(cheat);
  // A refusal comes a frame later, when the table may be gone.
  JorvaneAdapter::instance().RequestToUseCheat(
      kCheats[index].name, cheatCosts[index],
      [self = Ref(this), answer = std::move(answer)](bool paid) {
        if (self) answer(paid);
      });
}

// The blocker drops on a refusal too, or the table would stay locked. Capturing `this` is enough
// because `Charge` checks that the manager still exists before it calls the answer. The action is
// copied, as it runs after this call has returned.
void CheatManager::Buy(Cheat cheat, const std::function<void()>& action) {
  Charge(cheat, [this, action](bool paid) {
    StartAction();
    if (paid) action();
  });
}

}  // namespace Spades
