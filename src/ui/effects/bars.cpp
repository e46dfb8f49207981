/*
 * Moves two kinds of bar once a frame: one slides a window over a still picture, the other copies
 * its provider's number into an image's fill.
 */
#include "ui/effects/bars.h"

#include <cmath>
#include <utility>

#include "platform/engine/game_time.h"

namespace Jorvane {

void JV_LoadingBar::OnUpdate() {
  constexpr float kWindowShare = 0.8895f;
  piv += speed * Time::Delta();
  // Runs from -1 up to 1 and then jumps back. The two pivots shift by opposite amounts, so the
  // picture cancels the window's movement.
  const auto phase = static_cast<float>(std::fmod(piv, 2) - 1);
  const Vec2 size{kWindowShare * Rect().Width(), mask->Height()};
  mask->SetSize(size).SetPivot({0.5f - phase, 0.5f});
  image->SetSize(size).SetPivot({0.5f + phase, 0.5f});
}

void JV_ProgressBar::SetDataProvider(ProgressProvider progress, ProgressInfoProvider info) {
  progressProvider = std::move(progress);
  progressInfoProvider = std::move(info);
}

void JV_ProgressBar::OnUpdate() {
  if (progressProvider && progress) progress->SetFillAmount(progressProvider());
}

}  // namespace Jorvane
