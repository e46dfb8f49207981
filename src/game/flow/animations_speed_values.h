/*
 * Gives each timing a default through its member initialiser, then lists all the fields again in
 * `JV_RECORD`, which makes them known to the record format by name.
 */
#pragma once

#include "platform/formats/record.h"

namespace Spades {

// The timings of the table, in seconds. The remote-config key "RCG_Animation_Variables" holds a
// JSON object that overrides any of them.
struct AnimationsSpeedValues {
  float moveCardDuration = 0.4f;
  float flipDuration = 0.2f;
  float rearrangeHand_MoveCardDuration = 0.2f;
  float undoAnimation_MoveCardDuration = 0.25f;
  float gameplay_MoveToAvailablePositionDuration = 0.1f;

  // The `TimeBetween` fields are pauses and the `Duration` fields are lengths of movement. They
  // are separate values, so changing one does not scale the other.
  float dealCardsAnimation_TimeBetweenEachPlayerCards = 0.1f;
  float dealCardsAnimation_TimeBetweenPlayers = 0.05f;
  float dealCardsAnimation_MoveCardDuration = 0.4f;
  float dealCardsAnimation_FlipDuration = 0.05f;

  float reshuffleCardsAnimation_TimeBetweenCards = 0.1f;
  float reshuffleCardsAnimation_EndDelay = 0.1f;
  float reshuffleCardsAnimation_MoveCardDuration = 0.4f;
  float reshuffleCardsAnimation_FlipDuration = 0.05f;

  float biddingPopUp_FlipAllCardsAnimation_TimeBetweenCards = 0.05f;
  // The spelling of this name is repeated in `JV_RECORD`. A rename has to be made in both places,
  // and it also changes the name under which the record knows the field.
  float wonTrick_MoveCardTowarsPlayerDuration = 0.4f;

  float biddingDelay = 15;  // After each bid.
  float playDelay = 0.5f;   // Before each turn.
  float wonDelay = 1;       // A finished trick stays on show this long.

  float breakAnimationDuration = 0.2f;
  float breakAnimationDelay = 2;
  float fadeCheatButtonsPanelSpeed = 0.2f;
  float bidTagFade = 0.3f;
  float bidTagShowDelay = 0.2f;
  float scoreDropFade = 0.3f;

  // A new timing needs an entry here as well as its declaration above; with the declaration alone
  // it would keep its default whatever the configuration holds.
  JV_RECORD(AnimationsSpeedValues, (moveCardDuration), (flipDuration),
            (rearrangeHand_MoveCardDuration), (undoAnimation_MoveCardDuration),
            (gameplay_MoveToAvailablePositionDuration),
            (dealCardsAnimation_TimeBetweenEachPlayerCards),
            (dealCardsAnimation_TimeBetweenPlayers), (dealCardsAnimation_MoveCardDuration),
            (dealCardsAnimation_FlipDuration), (reshuffleCardsAnimation_TimeBetweenCards),
            (reshuffleCardsAnimation_EndDelay), (reshuffleCardsAnimation_MoveCardDuration),
            (reshuffleCardsAnimation_FlipDuration),
            (biddingPopUp_FlipAllCardsAnimation_TimeBetweenCards),
            (wonTrick_MoveCardTowarsPlayerDuration), (biddingDelay), (playDelay), (wonDelay),
            (breakAnimationDuration), (breakAnimationDelay), (fadeCheatButtonsPanelSpeed),
            (bidTagFade), (bidTagShowDelay), (scoreDropFade));
};

}  // namespace Spades
