#pragma once

#include <array>
#include <functional>

#include "platform/engine/component.h"

namespace Spades {

enum class Cheat { Undo, TrickHistory, Restart, Hint, Reshuffle };

// Sells the five aids for gems. From the moment one is asked for until the answer, the table's
// input blocker is up. A player who cannot pay is shown the gem store, and the answer is no.
class CheatManager : public Jorvane::Component {
 public:
  // Must call `StartAction` first.
  using Answer = std::function<void(bool paid)>;

  // By `Cheat`; read from remote config when the table is created.
  std::array<int, 5> cheatCosts{};

  // For a button to show; 0 while gems are switched off.
  static int PriceOf(Cheat cheat);

  // These charge, and act if the player has paid.
  void UndoMove();
  void TrickHistory();
  void PlayCardHint();
  // The deal-again button, after a Blind Nil.
  void DealAgain();

  // These only charge.
  void TryRestartRound(Answer onRestartSucceed);
  void BiddingHint(Answer callback);
  void Reshuffle(Answer callback);

  // Raise and drop the input blocker.
  void StopAction();
  void StartAction();

 protected:
  void OnCreate() override;

 private:
  void Charge(Cheat cheat, Answer answer);
  void Buy(Cheat cheat, const std::function<void()>& action);
};

}  // namespace Spades
