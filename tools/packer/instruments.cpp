/*
 * Synthesises notes as lists of samples. An instrument is a row in a table; Play adds up its
 * partials, as sines or as filtered noise, and then shapes the sum with a soft attack and release.
 * Both kinds of partial rest on a complex number that is multiplied by a fixed step at each
 * sample. AddRoom works on finished samples and mixes echoes into them in place.
 */
#include "packer/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Jorvane::packer {
namespace {

// Each row gives name, attack, release, partials as ratio, level and decay, and perhaps a noise
// width. The second partial of "keys" sounds at twice the note's frequency, at level .32, fading
// by 1.9 a second.
const Instrument kInstruments[] = {
    {"keys", .006, .3, {{1, 1, 1.1}, {2, .32, 1.9}, {3, .07, 3.5}, {4, .05, 5}, {7, .012, 12}}},
    {"harp", .004, 1.1, {{1, 1, 1.7}, {2, .42, 2.8}, {3, .2, 4.2}, {4, .08, 6}, {5, .04, 9}}},
    {"bell", .003, .9, {{1, 1, 2.4}, {2, .1, 4}, {4, .14, 8}, {6.3, .025, 16}}},
    {"marimba", .002, .35, {{1, 1, 7}, {4, .22, 24}, {9.2, .04, 55}}},
    {"bass", .012, .14, {{1, 1, 1.1}, {2, .5, 1.7}, {3, .18, 3}, {4, .06, 5}}},
    {"pad", .9, 1.2, {{.999, .6, .05}, {1.001, .35, .05}, {2.002, .2, .1}, {2.998, .06, .2}}},
    {"flute", .07, .25, {{1, 1, .35}, {1.003, .18, .2}, {2, .16, .5}, {3, .05, .8}}},
    {"horn", .03, .22, {{1, 1, .8}, {2, .6, 1.1}, {3, .36, 1.6}, {4, .18, 2.2}, {5, .08, 3}}},
    {"tap", .001, .08, {{1, 1, 55}, {2.3, .35, 95}}},
    {"snap", .001, .07, {{1, 1, 75}}, .6},
    {"swish", .06, .12, {{1, 1, 24}}, .5},
    {"brush", .012, .2, {{1, 1, 16}}, .5},
};

// What a sine wave is multiplied by from one sample to the next.
std::complex<double> Step(double frequency, double decay, int sampleRate) {
  // The angle sets the pitch and the length sets the fading: 441 Hz at 44100 samples a second
  // turns a hundredth of a circle each time, and a second later the wave has shrunk to
  // exp(-decay).
  return std::polar(std::exp(-decay / sampleRate), 2 * std::numbers::pi * frequency / sampleRate);
}

void AddSine(std::span<float> samples, double level, std::complex<double> step) {
  // Starts on the real axis, so the imaginary part begins at 0 and the sine sets in without a
  // click.
  std::complex<double> wave = level;
  for (float& sample : samples) {
    sample += static_cast<float>(wave.imag());
    wave *= step;
  }
}

// White noise through a resonator that rings as `step` says, fading by `fade` a sample.
void AddNoise(std::span<float> samples, double level, double fade, std::complex<double> step,
              unsigned seed) {
  std::mt19937 random(seed);
  // A resonator that rings longer gathers more noise. This factor evens out its power, so that
  // `level` means the same for narrow and wide noise.
  level *= std::sqrt(1 - std::norm(step));
  std::complex<double> wave;
  for (float& sample : samples) {
    wave = wave * step + (static_cast<double>(random()) / std::mt19937::max() * 2 - 1);
    sample += static_cast<float>(level * wave.real());
    level *= fade;
  }
}

// From 0 to 1, with no corner at either end.
double Ramp(double progress) {
  const double x = std::clamp(progress, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// A ring of samples: Out gives what In stored one full round earlier, so Out has to be read before
// In overwrites that place. It needs a length of at least one sample.
class DelayLine {
 public:
  DelayLine(double seconds, int sampleRate)
      : samples_(static_cast<std::size_t>(seconds * sampleRate)) {}

  float Out() const { return samples_[next_]; }
  void In(float sample) {
    samples_[next_] = sample;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  std::vector<float> samples_;
  std::size_t next_ = 0;
};

}  // namespace

const Instrument& Instrument::Named(std::string_view name) {
  const auto* const found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found != std::end(kInstruments)) return *found;
  throw std::runtime_error(fmt::format("there is no instrument {}", name));
}

std::vector<float> Instrument::Play(const Note& note, int sampleRate, unsigned seed) const {
  const double end = note.seconds + release;
  std::vector<float> samples(static_cast<std::size_t>(end * sampleRate));
  for (const auto& [ratio, level, decay] : partials) {
    const double frequency = note.frequency * ratio;
    // A frequency from half the sample rate up would fold back as a wrong, lower tone, so that
    // partial is left out.
    if (frequency >= sampleRate / 2.0) continue;
    if (noiseWidth > 0) {
      AddNoise(samples, level, std::exp(-decay / sampleRate),
               Step(frequency, std::numbers::pi * frequency * noiseWidth, sampleRate), seed);
    } else {
      AddSine(samples, level, Step(frequency, decay, sampleRate));
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    // The release ramp stays at 1 until the note's held time is over, then falls to 0 at `end`. A
    // note shorter than the attack never reaches full loudness.
    samples[i] *=
        static_cast<float>(note.loudness * Ramp(time / attack) * Ramp((end - time) / release));
  }
  return samples;
}

void AddRoom(std::span<float> samples, int sampleRate, double amount) {
  // Echoes between walls at unrelated distances, each duller than the last...
  std::vector<float> echoes(samples.size());
  for (const double seconds : {.0311, .0367, .0419, .0473, .0539, .0613}) {
    DelayLine wall(seconds, sampleRate);
    // A longer wall loses more on each pass, .0311 s keeping .87 and .0613 s keeping .76, so all
    // six fade equally fast in time.
    const auto feedback = static_cast<float>(std::exp(-4.5 * seconds));
    float dulled = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      dulled += (wall.Out() - dulled) * .5f;
      wall.In(samples[i] + dulled * feedback);
      echoes[i] += dulled / 6;
    }
  }
  // ...and smeared until none is heard by itself.
  for (const double seconds : {.0121, .0053, .0019}) {
    DelayLine diffuser(seconds, sampleRate);
    for (float& echo : echoes) {
      // An all-pass filter: it spreads an echo over time but leaves the strength of each frequency
      // alone. `inner` must be worked out before `echo` is overwritten.
      const float inner = echo + diffuser.Out() * .6f;
      echo = diffuser.Out() - inner * .6f;
      diffuser.In(inner);
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] += echoes[i] * static_cast<float>(amount);
  }
}

}  // namespace Jorvane::packer
