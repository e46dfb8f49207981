#pragma once

#include "platform/formats/enum.h"
#include "platform/formats/record.h"

namespace Jorvane {

// I1: the first time on the home screen. I2: before a new game. I3: before a continued game.
// I4: before each round but the first. I5: after the animation that ends a round.
JV_ENUM(InterstitialPlacement, (I1, 0), (I2, 1), (I3, 2), (I4, 3), (I5, 4));

// The chance, in percent, that each placement asks for an ad.
struct JV_AdProbabilities {
  int I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0;
  // In the table, but no placement's.
  int N1 = 0;
  int B1 = 0;
  int M1 = 0, M2 = 0, M3 = 0;
  JV_RECORD(JV_AdProbabilities, (I1), (I2), (I3), (I4), (I5), (N1), (B1), (M1), (M2), (M3));
};

}  // namespace Jorvane
