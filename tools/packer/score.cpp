/*
 * Renders a text score into the bytes of a WAV file. Each line of the score changes a setting,
 * starts a voice, sets its arpeggio or plays chords. Notes are added as floats to one mix that the
 * voices share, and the level is fitted to 16 bits only at the end, once the loudest sample is
 * known. Positions are kept in beats and turned into samples with the tempo and rate of the
 * moment, so these settings belong before the notes they govern.
 */
#include "packer/score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "packer/instruments.h"
#include "packer/text.h"
#include "platform/formats/strings.h"
#include "platform/formats/wav.h"

namespace Jorvane::packer {
namespace {

using Words = std::span<const std::string>;

constexpr double kRoomTailSeconds = 1;

// Of a pitch such as "A4", "F#3" or "Bb2".
double Frequency(std::string_view pitch) {
  // A letter's index here is its distance in semitones from C. "F#3" gives step 5 and accidental
  // 1, hence 440 * 2^(3 - 4 + (5 + 1 - 9) / 12), about 185 Hz.
  constexpr std::string_view kSemitones = "C D EF G A B";
  const auto step = pitch.size() < 2 ? std::string_view::npos : kSemitones.find(pitch[0]);
  if (step == std::string_view::npos)
    throw std::runtime_error(fmt::format("\"{}\" is no pitch", pitch));
  const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
  const double octave = Number(pitch.substr(accidental ? 2 : 1));
  return 440 * std::exp2(octave - 4 + (static_cast<int>(step) + accidental - 9) / 12.0);
}

class Performance {
 public:
  void Read(Words words) {
    if (const auto setting = settings_.find(words[0]); setting != settings_.end()) {
      if (words.size() != 2) throw std::runtime_error(words[0] + " takes one number");
      setting->second = Number(words[1]);
    } else if (words[0] == "voice") {
      StartVoice(words.subspan(1));
    } else if (words[0] == "arpeggio") {
      voice_.arpeggio.clear();
      for (const std::string& place : words.subspan(1)) {
        // Places count from 1 in the score. A 0 wraps to the largest index, which at() in
        // PlayChord rejects.
        voice_.arpeggio.push_back(static_cast<std::size_t>(Number(place)) - 1);
      }
    } else if (words.back().starts_with('x')) {
      for (int i = 0; i < Number(words.back().substr(1)); ++i) Play(words.first(words.size() - 1));
    } else {
      Play(words);
    }
  }

  std::string Finish() {
    if (settings_["room"] > 0) {
      mix_.resize(mix_.size() + SampleAt(kRoomTailSeconds));
      AddRoom(mix_, Rate(), settings_["room"]);
    }
    if (settings_["peak"] > 1) throw std::runtime_error("a peak above 1 would clip");
    // The floor keeps a silent mix from dividing by zero.
    float loudest = 1e-6f;
    for (const float sample : mix_) loudest = std::max(loudest, std::abs(sample));
    const double gain = settings_["peak"] * INT16_MAX / loudest;

    std::vector<std::int16_t> samples;
    samples.reserve(mix_.size());
    for (const float sample : mix_) samples.push_back(static_cast<std::int16_t>(sample * gain));
    return EncodeWav(samples, Rate());
  }

 private:
  struct Voice {
    const Instrument* instrument = nullptr;
    double loudness = 1;
    std::vector<std::size_t> arpeggio;
    double position = 0;  // In beats, like `length`.
    double length = 1;
  };

  void StartVoice(Words words) {
    if (words.size() != 2) throw std::runtime_error("a voice takes an instrument and a loudness");
    // Also resets position, length and arpeggio, so the new voice starts at beat 0 and sounds over
    // the earlier ones.
    voice_ = {&Instrument::Named(words[0]), Number(words[1])};
  }

  void Play(Words chords) {
    for (const std::string& word : chords) {
      if (word == "|") {
        CheckBarLine();
        continue;
      }
      const auto parts = Split(word, '/');
      // A length stays in force until the next one: in "C4/2 E4" both last two beats.
      if (parts.size() > 1) voice_.length = Number(parts[1]);
      PlayChord(parts[0] == "-" ? std::vector<std::string>{} : Split(parts[0], '+'));
      voice_.position += voice_.length;
      // Keeps the silence of a closing rest, for which no note extends the mix.
      mix_.resize(std::max(mix_.size(), SampleAt(Seconds(voice_.position))));
    }
  }

  void CheckBarLine() {
    // The remainder is taken to the nearest bar, so rounding errors pass on either side: 3.9999999
    // as well as 4.0000001.
    if (std::abs(std::remainder(voice_.position, settings_["bar"])) < 1e-6) return;
    throw std::runtime_error(fmt::format("a bar line stands at beat {}", voice_.position));
  }

  void PlayChord(const std::vector<std::string>& pitches) {
    const auto& places = voice_.arpeggio;
    if (places.empty() || pitches.empty()) {
      for (const std::string& pitch : pitches) Sound(pitch, voice_.position, voice_.length);
      return;
    }
    // The places share the chord's length evenly: four places in a chord of two beats get half a
    // beat each.
    const double step = voice_.length / static_cast<double>(places.size());
    double position = voice_.position;
    for (const std::size_t place : places) {
      Sound(pitches.at(place), position, step);
      position += step;
    }
  }

  void Sound(std::string_view pitch, double position, double length) {
    if (!voice_.instrument) throw std::runtime_error("notes come after a voice");
    // No player strikes two notes equally hard.
    const double touch = 1 - static_cast<double>(random_() % 100) / 500;
    const auto samples = voice_.instrument->Play(
        {Frequency(pitch), Seconds(length), voice_.loudness * touch}, Rate(), random_());
    const std::size_t start = SampleAt(Seconds(position));
    mix_.resize(std::max(mix_.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix_[start + i] += samples[i];
  }

  int Rate() { return static_cast<int>(settings_["rate"]); }
  double Seconds(double beats) { return beats * 60 / settings_["tempo"]; }
  std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(seconds * Rate()); }

  std::map<std::string, double> settings_ = {
      {"tempo", 60}, {"bar", 4}, {"rate", 44100}, {"room", 0}, {"peak", .25}};
  Voice voice_;
  std::vector<float> mix_;
  // Default-seeded, so a score gets the same random draws on each run. A note takes two, so
  // inserting one changes the draws of those after it.
  std::mt19937 random_;
};

}  // namespace

std::string Synthesise(std::string_view score) {
  Performance performance;
  for (const auto& words : WordsByLine(score)) performance.Read(words);
  return performance.Finish();
}

}  // namespace Jorvane::packer
