#include "content/sounds/effects.h"

#include <cmath>
#include <vector>

#include "content/sounds/music.h"

namespace sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Hz(const char* note) { return MidiToHz(NoteNumber(note)); }

// A rising or falling blip: a sine with a touch of its octave, gliding
// from `fromHz` to `toHz` over `seconds` under a soft bell-shaped envelope.
Buffer Blip(double seconds, double fromHz, double toHz, double octave = 0.15) {
  Buffer out = Struck(
      seconds, [=](double t) { return fromHz + (toHz - fromHz) * std::min(1.0, t / seconds); },
      {{1.0, 1.0, 100.0}, {2.0, octave, 100.0}}, 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out.size());
    out[i] = static_cast<float>(out[i] * std::pow(std::sin(kPi * x), 1.5));
  }
  return out;
}

// A squeak: a quick chirp with a little rise and fall in pitch.
Buffer Chirp(double seconds, double baseHz, double rise, double vibratoHz) {
  Buffer out = Struck(
      seconds,
      [=](double t) {
        const double x = t / seconds;
        return baseHz * (1 + rise * std::sin(kPi * x)) * (1 + 0.02 * std::sin(2 * kPi * vibratoHz * t));
      },
      {{1.0, 1.0, 100.0}, {2.0, 0.12, 100.0}, {3.0, 0.04, 100.0}}, 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out.size());
    out[i] = static_cast<float>(out[i] * std::pow(std::sin(kPi * x), 2.0));
  }
  Lowpass(out, 5000);
  return out;
}

// A tiny crunch: a few grains of bandpassed noise close together.
Buffer Crunch(std::uint32_t seed, double brightness) {
  Buffer out;
  Noise timing(seed);
  double at = 0;
  for (int grain = 0; grain < 4; ++grain) {
    MixAt(out, NoiseBurst(0.03, 2500 + 2500 * brightness * timing.Uniform(), 1.6, 0.012, seed * 31 + grain),
          at, 0.6 + 0.4 * timing.Uniform());
    at += 0.008 + 0.012 * timing.Uniform();
  }
  return out;
}

// Nibbling: crunches in an uneven, quick rhythm.
Buffer Nibbling(double seconds, std::uint32_t seed) {
  Buffer out = Silence(seconds);
  Noise timing(seed);
  for (double at = 0.02; at < seconds - 0.08; at += 0.07 + 0.06 * timing.Uniform()) {
    MixAt(out, Crunch(seed + static_cast<std::uint32_t>(at * 1000), 0.8), at, 0.5 + 0.5 * timing.Uniform());
  }
  return out;
}

// A sparkle: high glockenspiel grains scattered over a while.
Buffer Sparkle(double seconds, int grains, std::uint32_t seed) {
  Buffer out = Silence(seconds);
  Noise noise(seed);
  const int notes[] = {NoteNumber("C7"), NoteNumber("E7"), NoteNumber("G7"), NoteNumber("A6"), NoteNumber("D7")};
  for (int i = 0; i < grains; ++i) {
    const double at = seconds * 0.8 * noise.Uniform();
    const int note = notes[static_cast<int>(noise.Uniform() * 5) % 5];
    Buffer g = Struck(0.6, MidiToHz(note), {{1.0, 1.0, 0.5}, {2.76, 0.15, 0.15}}, 0.001);
    MixAt(out, g, at, 0.15 + 0.15 * noise.Uniform());
  }
  return out;
}

// Notes of one instrument, each `step` beats of `secondsPerStep` apart.
template <typename Instrument>
void Phrase(Buffer& into, double at, const std::vector<const char*>& notes, double step, Instrument instrument,
            double gain) {
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (notes[i] != nullptr) MixAt(into, instrument(Hz(notes[i])), at + static_cast<double>(i) * step, gain);
  }
}

// Ends a sound at `seconds`, fading out over its last `fade` seconds.
void EndAt(Buffer& buffer, double seconds, double fade) {
  buffer.resize(static_cast<std::size_t>(Samples(seconds)), 0.0f);
  FadeOut(buffer, fade);
}

Buffer Chord(const std::vector<const char*>& notes, double seconds) {
  Buffer out;
  for (const char* n : notes) MixAt(out, Pad(seconds, Hz(n), 6, 1.8, 0.15, 0.8), 0, 0.25);
  return out;
}

}  // namespace

Buffer Se01() {
  Buffer out = Struck(0.09, 1750, {{1.0, 1.0, 0.05}, {2.3, 0.25, 0.02}}, 0.0005);
  MixAt(out, NoiseBurst(0.02, 3000, 1.2, 0.004, 1), 0, 0.25);
  Reverb(out, 0.08, 0.2, 0.05);
  return out;
}

Buffer Se02() {
  Buffer out;
  MixAt(out, Struck(0.25, Hz("E6"), {{1.0, 1.0, 0.2}, {2.0, 0.1, 0.08}}, 0.001), 0, 0.8);
  MixAt(out, Struck(0.3, Hz("B6"), {{1.0, 1.0, 0.25}, {2.0, 0.08, 0.08}}, 0.001), 0.06, 0.7);
  Reverb(out, 0.12, 0.3, 0.1);
  return out;
}

Buffer Pipu() {
  Buffer out;
  MixAt(out, Blip(0.075, 1500, 1900), 0, 1.0);
  MixAt(out, Blip(0.1, 1250, 950), 0.095, 0.9);
  Reverb(out, 0.1, 0.3, 0.08);
  return out;
}

Buffer Gacha() {
  Buffer out;
  // The crank turns: ratchet clicks, a little faster as it goes.
  double at = 0;
  for (int click = 0; click < 7; ++click) {
    MixAt(out, NoiseBurst(0.05, 2200 + 150 * (click % 2), 6, 0.015, 10 + click), at, 0.9);
    MixAt(out, Struck(0.04, 900 + 40 * click, {{1.0, 1.0, 0.02}}, 0.0005), at, 0.15);
    at += 0.085 - 0.005 * click;
  }
  // The capsule drops and bounces.
  at += 0.08;
  const double bounce[] = {0, 0.16, 0.27, 0.34};
  for (int b = 0; b < 4; ++b) {
    MixAt(out, Struck(0.18, 420 - 25 * b, {{1.0, 1.0, 0.1}, {2.6, 0.3, 0.04}}, 0.001), at + bounce[b], 0.8 / (1 + b));
  }
  // And opens with a small "pon" and a sparkle.
  at += 0.5;
  MixAt(out, Blip(0.12, 600, 900, 0.2), at, 0.6);
  MixAt(out, Sparkle(0.8, 6, 3), at + 0.08, 1.0);
  EndAt(out, at + 0.7, 0.35);
  Reverb(out, 0.15, 0.4, 0.2);
  return out;
}

Buffer CageClink() {
  Buffer out;
  const std::vector<Partial> wire = {{1.0, 1.0, 0.18}, {1.55, 0.6, 0.12}, {2.37, 0.4, 0.08}, {3.1, 0.2, 0.05}};
  MixAt(out, Struck(0.3, 2100, wire, 0.0005), 0, 0.7);
  MixAt(out, NoiseBurst(0.02, 4000, 2, 0.004, 7), 0, 0.2);
  MixAt(out, Struck(0.3, 2450, wire, 0.0005), 0.11, 0.45);
  Reverb(out, 0.15, 0.3, 0.15);
  return out;
}

Buffer Birth() {
  Buffer out;
  Phrase(out, 0, {"C5", "E5", "G5", "C6", "E6", "G6"}, 0.13, MusicBox, 0.45);
  MixAt(out, Chord({"C4", "E4", "G4", "C5"}, 1.2), 0.7, 0.6);
  Phrase(out, 0.85, {"C6", nullptr, "G6"}, 0.13, Glockenspiel, 0.35);
  MixAt(out, Sparkle(1.6, 14, 21), 0.5, 1.0);
  EndAt(out, 2.0, 0.6);
  Reverb(out, 0.3, 0.6, 0.3);
  return out;
}

Buffer Grow() {
  Buffer out;
  Phrase(out, 0, {"G4", "A4", "B4", "D5", "G5", nullptr, "B5", "D6"}, 0.14, Glockenspiel, 0.4);
  MixAt(out, Chord({"G3", "B3", "D4", "G4"}, 1.1), 0.55, 0.6);
  MixAt(out, Struck(2.0, Hz("G6"), {{1.0, 1.0, 1.5}, {2.0, 0.2, 0.5}}, 0.002), 1.12, 0.25);
  MixAt(out, Sparkle(1.2, 8, 33), 1.0, 0.8);
  EndAt(out, 2.0, 0.6);
  Reverb(out, 0.3, 0.6, 0.3);
  return out;
}

Buffer Death() {
  Buffer out;
  // A slow falling phrase in A minor that comes to rest on a soft major chord.
  Phrase(out, 0, {"E5", "C5", "A4", nullptr, "B4", "G#4", "A4"}, 0.28, MusicBox, 0.4);
  MixAt(out, Chord({"A3", "C4", "E4"}, 0.9), 0, 0.45);
  MixAt(out, Chord({"F3", "A3", "C4"}, 0.4), 0.84, 0.4);
  MixAt(out, Chord({"E3", "G#3", "B3"}, 0.3), 1.3, 0.4);
  MixAt(out, Chord({"A3", "C#4", "E4"}, 0.5), 1.68, 0.45);
  EndAt(out, 2.4, 0.7);
  Reverb(out, 0.35, 0.75, 0.3);
  return out;
}

Buffer Desertion() {
  Buffer out;
  // Little feet pattering off, quieter and duller as they go.
  Noise noise(77);
  double at = 0;
  for (int step = 0; step < 14; ++step) {
    const double distance = static_cast<double>(step) / 14.0;
    Buffer patter = NoiseBurst(0.04, 1800 - 900 * distance, 2.5, 0.012, 200 + step);
    MixAt(out, patter, at, 0.9 * (1 - 0.75 * distance));
    at += 0.075 + 0.02 * noise.Uniform();
  }
  // A puzzled "hm?": two notes, the second up a little.
  MixAt(out, Blip(0.16, 780, 760, 0.1), at + 0.15, 0.35);
  MixAt(out, Blip(0.22, 900, 1100, 0.1), at + 0.38, 0.35);
  Reverb(out, 0.2, 0.5, 0.4);
  return out;
}

Buffer Clean() {
  Buffer out;
  // Two brush strokes: noise swept up and down through a band.
  for (int stroke = 0; stroke < 2; ++stroke) {
    Buffer swish = Silence(0.45);
    Noise noise(90 + stroke);
    Biquad band = Biquad::Bandpass(2000, 1.2);
    for (std::size_t i = 0; i < swish.size(); ++i) {
      const double x = static_cast<double>(i) / static_cast<double>(swish.size());
      if (i % 32 == 0) band.Retune(Biquad::Bandpass(stroke == 0 ? 1200 + 2800 * x : 4000 - 2800 * x, 1.5));
      swish[i] = static_cast<float>(band.Process(noise.Next()) * std::pow(std::sin(kPi * x), 2.0));
    }
    Lowpass(swish, 6000);
    MixAt(out, swish, 0.42 * stroke, 0.5);
  }
  MixAt(out, Sparkle(1.0, 12, 55), 0.8, 1.2);
  Phrase(out, 0.9, {"E6", "G6", "C7"}, 0.09, Glockenspiel, 0.22);
  EndAt(out, 2.0, 0.5);
  Reverb(out, 0.2, 0.5, 0.3);
  return out;
}

Buffer Snack(int kind) {
  // Each snack has its own short tune, then a moment of happy nibbling.
  static const std::vector<std::vector<const char*>> tunes = {
      {"C5", "E5", "G5", "E6"},   // 1
      {"D5", "F#5", "A5", "D6"},  // 2
      {"E5", "G5", "B5", "E6"},   // 3
      {"F5", "A5", "C6", "F6"},   // 4
      {"G5", "B5", "D6", "G6"},   // 5
  };
  const int index = (kind - 1) % 5;
  Buffer out;
  Phrase(out, 0, tunes[static_cast<std::size_t>(index)], 0.11, index % 2 == 0 ? MusicBox : Kalimba, 0.38);
  MixAt(out, Nibbling(1.3, 500 + static_cast<std::uint32_t>(index)), 0.55, 0.45);
  MixAt(out, Chirp(0.11, 2300 + 120 * index, 0.15, 24), 1.75, 0.16);
  EndAt(out, 2.0, 0.3);
  Reverb(out, 0.18, 0.4, 0.25);
  return out;
}

Buffer Squeak(int kind) {
  Buffer out;
  switch (kind) {
    case 1:
      MixAt(out, Chirp(0.09, 2400, 0.18, 30), 0, 1.0);
      break;
    case 2:
      MixAt(out, Chirp(0.07, 2600, 0.12, 30), 0, 1.0);
      MixAt(out, Chirp(0.1, 2300, 0.2, 28), 0.11, 0.85);
      break;
    default:
      MixAt(out, Chirp(0.16, 2100, 0.3, 20), 0, 1.0);
      break;
  }
  Reverb(out, 0.1, 0.3, 0.08);
  return out;
}

Buffer Nibble() {
  Buffer out = Nibbling(1.0, 900);
  Lowpass(out, 7000);
  FadeOut(out, 0.1);
  return out;
}

Buffer Rustle() {
  // Bedding shuffled about: noise whose loudness drifts in slow, uneven waves.
  Buffer out = Silence(1.2);
  Noise noise(1234), drift(4321);
  double level = 0, target = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i % 700 == 0) target = drift.Uniform() * drift.Uniform();
    level += (target - level) * 0.004;
    out[i] = static_cast<float>(noise.Next() * level);
  }
  Highpass(out, 1200);
  Lowpass(out, 6000);
  FadeIn(out, 0.05);
  FadeOut(out, 0.2);
  return out;
}

Buffer Dig() {
  // Quick scratching strokes in pairs.
  Buffer out = Silence(1.0);
  for (int stroke = 0; stroke < 6; ++stroke) {
    MixAt(out, NoiseBurst(0.09, 3200 - 300 * (stroke % 2), 1.5, 0.05, 600 + stroke), 0.03 + stroke * 0.15, 0.8);
  }
  Lowpass(out, 6500);
  return out;
}

Buffer Wheel() {
  // The wheel's rattle: a spoke tick that speeds up then settles, a low rumble.
  Buffer out = Silence(2.0);
  double at = 0.02;
  for (int tick = 0; at < 1.85; ++tick) {
    const double rate = 9 + 5 * std::min(1.0, at / 0.5);
    MixAt(out, Struck(0.04, 1300 + 90 * (tick % 3), {{1.0, 1.0, 0.025}, {2.4, 0.4, 0.01}}, 0.0005), at, 0.4);
    MixAt(out, NoiseBurst(0.025, 2800, 3, 0.008, 700 + static_cast<std::uint32_t>(tick)), at, 0.2);
    at += 1.0 / rate;
  }
  Buffer rumble = NoiseBurst(2.0, 180, 0.8, 100.0, 99);
  MixAt(out, rumble, 0, 0.25);
  FadeIn(out, 0.05);
  FadeOut(out, 0.25);
  return out;
}

Buffer Drink() {
  // The bottle's ball valve ticks as the hamster licks, and a bubble rises.
  Buffer out;
  const double ticks[] = {0.0, 0.16, 0.3, 0.47, 0.6};
  for (int i = 0; i < 5; ++i) {
    MixAt(out, Struck(0.05, 3400 + 120 * (i % 2), {{1.0, 1.0, 0.02}, {1.8, 0.3, 0.01}}, 0.0003), ticks[i], 0.5);
  }
  MixAt(out,
        Struck(
            0.12, [](double t) { return 500 + 2500 * t; }, {{1.0, 1.0, 0.1}}, 0.005),
        0.75, 0.45);
  Reverb(out, 0.1, 0.3, 0.1);
  return out;
}

Buffer Hop() {
  Buffer out = Struck(
      0.18, [](double t) { return 170 + 120 * std::exp(-t * 40); }, {{1.0, 1.0, 0.12}, {2.0, 0.3, 0.05}}, 0.002);
  MixAt(out, NoiseBurst(0.06, 900, 1.2, 0.025, 31), 0, 0.5);
  return out;
}

Buffer Sniff() {
  Buffer out;
  for (int puff = 0; puff < 3; ++puff) {
    Buffer breath = Silence(0.07);
    Noise noise(800 + puff);
    for (std::size_t i = 0; i < breath.size(); ++i) {
      const double x = static_cast<double>(i) / static_cast<double>(breath.size());
      breath[i] = static_cast<float>(noise.Next() * std::sin(kPi * x));
    }
    Bandpass(breath, 4500, 0.9);
    MixAt(out, breath, puff * 0.11, puff == 2 ? 0.7 : 1.0);
  }
  return out;
}

Buffer Snooze() {
  Buffer out = Silence(2.4);
  Noise noise(4242);
  Biquad breath = Biquad::Lowpass(900);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Two breaths: in (louder, rising), out (softer, falling).
    const double cycle = std::fmod(t, 1.2) / 1.2;
    const double level = cycle < 0.45 ? std::sin(kPi * cycle / 0.45) : 0.5 * std::sin(kPi * (cycle - 0.45) / 0.55);
    out[i] = static_cast<float>(breath.Process(noise.Next()) * level * level);
  }
  // The faint nose whistle on each breath in.
  for (double at : {0.12, 1.32}) {
    MixAt(out, Blip(0.35, 1250, 1350, 0.0), at, 0.03);
  }
  FadeIn(out, 0.05);
  FadeOut(out, 0.2);
  return out;
}

Buffer Climb() {
  Buffer out;
  const double taps[] = {0.0, 0.09, 0.26, 0.35, 0.52, 0.61};
  for (int i = 0; i < 6; ++i) {
    const double hz = 700 + 60 * (i / 2);  // each rung a little higher
    MixAt(out, Struck(0.08, hz, {{1.0, 1.0, 0.05}, {2.7, 0.3, 0.02}}, 0.0005), taps[i], i % 2 == 0 ? 0.8 : 0.55);
    MixAt(out, NoiseBurst(0.02, 2000, 1.5, 0.006, 900 + static_cast<std::uint32_t>(i)), taps[i], 0.2);
  }
  Reverb(out, 0.1, 0.3, 0.1);
  return out;
}

}  // namespace sound
