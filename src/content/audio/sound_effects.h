#pragma once

#include "core/settings/ab_address.h"
#include "platform/formats/enum.h"

namespace Jorvane {

// The clips of the bundle "sndfx", by name.
JV_ENUM(SoundEffect, (AudioLogo), (ButtonClick), (Refused), (Gems), (GemsSpent), (Bid), (CardDeal),
        (CardFlip), (CardPlay), (TrickTaken), (TrickWon), (SpadesBroken), (WinRound), (WinGame),
        (Lose));

ABAddress AddressOf(SoundEffect effect);

// Plays the effect once, in the theme that the player chose, which may be silence.
void PlaySound(SoundEffect effect, float volumeScale = 1);

}  // namespace Jorvane
