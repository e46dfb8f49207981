#pragma once

// Connects what the lower floors tell and ask to the higher floors that answer. Each function runs
// once, before the first scene, and has its own source file.
namespace Jorvane {

void WireAdapter();
void WireConsent();
void WireAnalytics();
void WirePlayfab();

}  // namespace Jorvane
