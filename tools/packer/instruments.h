#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Jorvane::packer {

struct Note {
  double frequency = 0;
  double seconds = 0;  // How long it is held; it rings on through the instrument's release.
  double loudness = 1;
};

// A sum of decaying sine waves or, with a `noiseWidth`, of noise around the same frequencies.
struct Instrument {
  struct Partial {
    double ratio, level;
    double decay;  // Per second.
  };

  // Throws for an unknown name.
  static const Instrument& Named(std::string_view name);

  // The note's samples. `seed` picks the noise.
  std::vector<float> Play(const Note& note, int sampleRate, unsigned seed) const;

  std::string_view name;
  double attack, release;  // In seconds.
  std::vector<Partial> partials;
  double noiseWidth = 0;  // As a share of the frequency.
};

// Adds the echoes of a soft room, `amount` of them to one of the sound itself.
void AddRoom(std::span<float> samples, int sampleRate, double amount);

}  // namespace Jorvane::packer
