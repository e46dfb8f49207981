#pragma once

// Connects what the lower floors tell and ask to the higher floors that answer. Each function runs
// once, before the first scene, and has its own source file.
namespace Jorvane {

class JV_PlaylistAudioController;

void WireAdapter();
void WireConsent();
void WireAnalytics();
void WireAds(JV_PlaylistAudioController& music);
void WirePlayfab();
void WireOnboarding();
void WireCustomization();

}  // namespace Jorvane
