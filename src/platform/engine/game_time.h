#pragma once

#include "platform/formats/date_time.h"

// Time, in seconds. It moves once a frame.
namespace Jorvane::Time {

// Game time: real time multiplied by the time scale.
double Scaled();
float Delta();
float Scale();
void SetScale(float scale);

// Real time since launch.
double Unscaled();
float UnscaledDelta();

long FrameCount();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The host's wall clock.
DateTime UtcNow();
DateTime Now();
DateTime ToLocal(DateTime utc);

// The frame loop's side.
void BeginFrame(double realSeconds);

}  // namespace Jorvane::Time
