#pragma once

// Small building blocks for synthesising the game's sounds: mono float
// buffers at one sample rate, oscillators, envelopes, filters, a room reverb
// and a few soft instruments. Everything is deterministic: noise comes from a
// seeded generator, never from the clock.

#include <cstdint>
#include <functional>
#include <vector>

namespace sound {

inline constexpr int kRate = 22050;

using Buffer = std::vector<float>;

int Samples(double seconds);
Buffer Silence(double seconds);
// Adds `what` times `gain` into `into` from `atSeconds` on, growing `into` when needed.
void MixAt(Buffer& into, const Buffer& what, double atSeconds, double gain = 1.0);
void Scale(Buffer& buffer, double gain);
// Linear fades at either end, in seconds.
void FadeIn(Buffer& buffer, double seconds);
void FadeOut(Buffer& buffer, double seconds);
double MidiToHz(double note);
// Cuts the quiet end where every sample stays `belowDb` under the loudest
// one, then fades the last few milliseconds so nothing clicks.
void TrimTail(Buffer& buffer, double belowDb);

// White noise in -1..1 from a fixed seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
  float Next();
  // 0..1
  double Uniform();

 private:
  std::uint32_t m_state;
};

// A second-order filter section (the usual audio cookbook forms).
class Biquad {
 public:
  static Biquad Lowpass(double hz, double q = 0.7071);
  static Biquad Highpass(double hz, double q = 0.7071);
  static Biquad Bandpass(double hz, double q);
  float Process(float x);
  void Run(Buffer& buffer);
  // Takes another filter's response and keeps this one's history, so a sweep
  // moves smoothly.
  void Retune(const Biquad& other);

 private:
  // The feedback side from cos w and alpha; the feed-forward side as given,
  // all divided by a0 = 1 + alpha.
  static Biquad Normalised(double c, double alpha, double b0, double b1, double b2);

  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

void Lowpass(Buffer& buffer, double hz);
void Highpass(Buffer& buffer, double hz);
void Bandpass(Buffer& buffer, double hz, double q);

// A small soft room: `mix` of wet signal, `size` 0..1 stretches the decay.
// The buffer grows by `tailSeconds` so the reverb can ring out.
void Reverb(Buffer& buffer, double mix, double size, double tailSeconds);

// One partial of a struck or plucked tone: frequency ratio, level, and the
// time in seconds over which it falls by 60 dB.
struct Partial {
  double ratio;
  double level;
  double decay;
};

// A tone of `seconds` whose frequency follows `hz(t)` and whose partials fall
// away on their own; `attack` softens the start.
Buffer Struck(double seconds, const std::function<double(double)>& hz, const std::vector<Partial>& partials,
              double attack = 0.002);
Buffer Struck(double seconds, double hz, const std::vector<Partial>& partials, double attack = 0.002);

// A sustained tone: harmonics 1..n falling as 1/k^tilt, a slow attack and
// release around `seconds` of holding, a touch of chorus.
Buffer Pad(double seconds, double hz, int harmonics, double tilt, double attack, double release);

// The instruments of the music and jingles; each rings out on its own.
Buffer MusicBox(double hz);
Buffer Glockenspiel(double hz);
Buffer Kalimba(double hz);
Buffer Marimba(double hz);
Buffer Pluck(double hz, double seconds, std::uint32_t seed);
Buffer SoftBass(double hz, double seconds);

// A burst of filtered noise with an exponential fall: the base of clicks,
// crunches and rustles.
Buffer NoiseBurst(double seconds, double centreHz, double q, double decay, std::uint32_t seed);

}  // namespace sound
