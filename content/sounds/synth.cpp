/*
 * Generates and shapes mono float buffers at kRate: tones from summed sine partials, plucks from a
 * noise-fed delay line, and filtered noise. Generators return a new buffer, while the fades,
 * filters and reverb change theirs in place, and Reverb and MixAt may lengthen it. Samples turns
 * seconds into indexes everywhere, so lengths and positions round alike. Nothing limits the level
 * here, so sums may exceed 1.0 and have to be scaled before they are stored as integers.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Partials at or above this never reach the file: they would fold back down.
constexpr double kHighestPartialHz = kRate * 0.45;

// exp(-6.9 t / decay): 60 dB down after `decay` seconds.
double Fall(double t, double decay) { return std::exp(-6.9077552789821 * t / decay); }

// cos w and alpha of the cookbook forms, for a frequency and q.
struct CookbookTerms {
  double c;
  double alpha;
};

CookbookTerms Terms(double hz, double q) {
  const double w = kTwoPi * hz / kRate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// A negative length is clamped to zero; cast to an unsigned size it would ask for an enormous
// buffer.
Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(std::max(0, Samples(seconds))), 0.0f); }

void MixAt(Buffer& into, const Buffer& what, double atSeconds, double gain) {
  // A position before zero is moved to the start, not cut off.
  const std::size_t start = static_cast<std::size_t>(std::max(0, Samples(atSeconds)));
  if (into.size() < start + what.size()) into.resize(start + what.size(), 0.0f);
  for (std::size_t i = 0; i < what.size(); ++i) into[start + i] += static_cast<float>(what[i] * gain);
}

void Scale(Buffer& buffer, double gain) {
  for (float& s : buffer) s = static_cast<float>(s * gain);
}

void FadeIn(Buffer& buffer, double seconds) {
  // A fade longer than the buffer shrinks to fit it. With n at 0 the loop does not run, so the
  // division by n is not reached.
  const std::size_t n = std::min(buffer.size(), static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < n; ++i) buffer[i] = static_cast<float>(buffer[i] * (static_cast<double>(i) / n));
}

void FadeOut(Buffer& buffer, double seconds) {
  const std::size_t n = std::min(buffer.size(), static_cast<std::size_t>(Samples(seconds)));
  for (std::size_t i = 0; i < n; ++i) {
    // Counting back from the end gives the very last sample a gain of 0, so the sound ends at
    // exactly zero.
    float& s = buffer[buffer.size() - 1 - i];
    s = static_cast<float>(s * (static_cast<double>(i) / n));
  }
}

// Note 69 is A at 440 Hz and every 12 notes double the frequency: 81 gives 880 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void TrimTail(Buffer& buffer, double belowDb) {
  float loudest = 0;
  for (float s : buffer) loudest = std::max(loudest, std::fabs(s));
  // fabs lets callers write the distance as 60 or -60; both give a floor of a thousandth of the
  // loudest sample.
  const double floor = loudest * std::pow(10.0, -std::fabs(belowDb) / 20.0);
  // In an all-zero buffer the floor is 0 and no sample lies strictly below it, so the buffer keeps
  // its length.
  std::size_t end = buffer.size();
  while (end > 0 && std::fabs(buffer[end - 1]) < floor) --end;
  buffer.resize(end);
  FadeOut(buffer, 0.02);
}

float Noise::Next() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

double Noise::Uniform() {
  // xorshift32: small, fast and the same everywhere.
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // Dividing by 2 to the 32nd keeps the result strictly below 1.
  return static_cast<double>(m_state) / 4294967296.0;
}

// The three responses share the same feedback terms and differ only in b0, b1 and b2, so each
// factory works out just those.
Biquad Biquad::Normalised(double c, double alpha, double b0, double b1, double b2) {
  Biquad f;
  const double a0 = 1 + alpha;
  f.m_b0 = b0 / a0;
  f.m_b1 = b1 / a0;
  f.m_b2 = b2 / a0;
  f.m_a1 = -2 * c / a0;
  f.m_a2 = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::Lowpass(double hz, double q) {
  const auto [c, alpha] = Terms(hz, q);
  // These terms give a gain of exactly 1 at 0 Hz, so the level of low content is kept.
  return Normalised(c, alpha, (1 - c) / 2, 1 - c, (1 - c) / 2);
}

Biquad Biquad::Highpass(double hz, double q) {
  const auto [c, alpha] = Terms(hz, q);
  // The three terms sum to 0, which blocks any constant offset; the gain reaches 1 at half the
  // sample rate.
  return Normalised(c, alpha, (1 + c) / 2, -(1 + c), (1 + c) / 2);
}

Biquad Biquad::Bandpass(double hz, double q) {
  const auto [c, alpha] = Terms(hz, q);
  // This form peaks at a gain of 1 at hz whatever the q, so a narrower band gets quieter overall
  // but not louder at its centre.
  return Normalised(c, alpha, alpha, 0, -alpha);
}

float Biquad::Process(float x) {
  const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
  // The older value has to move before the newer one is overwritten, for inputs and outputs alike.
  m_x2 = m_x1;
  m_x1 = x;
  m_y2 = m_y1;
  m_y1 = y;
  return static_cast<float>(y);
}

void Biquad::Retune(const Biquad& other) {
  // Only the coefficients are copied. Taking over m_x and m_y as well would make the output jump
  // in the middle of a sweep.
  m_b0 = other.m_b0;
  m_b1 = other.m_b1;
  m_b2 = other.m_b2;
  m_a1 = other.m_a1;
  m_a2 = other.m_a2;
}

void Biquad::Run(Buffer& buffer) {
  for (float& s : buffer) s = Process(s);
}

// Each call starts a new filter with an empty history, so a sound has to be passed whole, not in
// pieces.
void Lowpass(Buffer& buffer, double hz) { Biquad::Lowpass(hz).Run(buffer); }
void Highpass(Buffer& buffer, double hz) { Biquad::Highpass(hz).Run(buffer); }
void Bandpass(Buffer& buffer, double hz, double q) { Biquad::Bandpass(hz, q).Run(buffer); }

void Reverb(Buffer& buffer, double mix, double size, double tailSeconds) {
  // The buffer grows first, so wet gets the same length and the combs keep running through the
  // added silence.
  buffer.resize(buffer.size() + static_cast<std::size_t>(Samples(tailSeconds)), 0.0f);
  // Four damped combs in parallel, then two allpasses: a soft, small room.
  const int combLengths[] = {1116, 1188, 1277, 1356};
  const int allpassLengths[] = {556, 341};
  // Size 0..1 maps to 0.70..0.95; 0.6 gives 0.85. The feedback has to stay below 1 or the echoes
  // would never die away.
  const double feedback = 0.70 + 0.25 * size;
  const double damp = 0.35;
  Buffer wet(buffer.size(), 0.0f);
  for (int length : combLengths) {
    // The lengths are in samples at 44100 Hz and are scaled to kRate: 1116 becomes 558, about 25
    // ms either way.
    const int n = length * kRate / 44100;
    std::vector<double> line(static_cast<std::size_t>(n), 0.0);
    double low = 0;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      const double out = line[pos];
      // A one-pole low-pass inside the loop takes more treble off on each round, so the tail
      // darkens as it fades.
      low = out * (1 - damp) + low * damp;
      line[pos] = buffer[i] + low * feedback;
      wet[i] += static_cast<float>(out * 0.25);
      pos = (pos + 1) % line.size();
    }
  }
  // These run one after the other, in place on wet, each smearing the echoes it receives into a
  // denser tail.
  for (int length : allpassLengths) {
    const int n = length * kRate / 44100;
    std::vector<double> line(static_cast<std::size_t>(n), 0.0);
    std::size_t pos = 0;
    for (float& s : wet) {
      const double delayed = line[pos];
      const double in = s;
      line[pos] = in + delayed * 0.5;
      s = static_cast<float>(delayed - in * 0.5);
      pos = (pos + 1) % line.size();
    }
  }
  for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<float>(buffer[i] * (1 - mix) + wet[i] * mix);
}

Buffer Struck(double seconds, const std::function<double(double)>& hz, const std::vector<Partial>& partials,
              double attack) {
  Buffer out = Silence(seconds);
  for (const Partial& p : partials) {
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // The phase is summed step by step instead of computed from t, so a changing hz(t) bends the
      // pitch without jumps.
      const double f = hz(t) * p.ratio;
      // The limit is 9922.5 Hz. This skips one sample and not the whole partial, because a falling
      // hz(t) may bring it back into range.
      if (f >= kHighestPartialHz) continue;
      const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
      out[i] += static_cast<float>(p.level * rise * Fall(t, p.decay) * std::sin(phase));
      phase += kTwoPi * f / kRate;
    }
  }
  return out;
}

Buffer Struck(double seconds, double hz, const std::vector<Partial>& partials, double attack) {
  return Struck(seconds, [hz](double) { return hz; }, partials, attack);
}

Buffer Pad(double seconds, double hz, int harmonics, double tilt, double attack, double release) {
  // The release comes on top of the held time, so the buffer is longer than seconds.
  Buffer out = Silence(seconds + release);
  // Three slightly detuned voices beat slowly against each other: 440 Hz becomes about 438.2, 440
  // and 441.6 Hz.
  const double detune[] = {-0.004, 0.0, 0.0037};
  for (double d : detune) {
    for (int k = 1; k <= harmonics; ++k) {
      const double f = hz * k * (1 + d);
      // Harmonics only rise with k, so the first one past the limit ends the loop.
      if (f >= kHighestPartialHz) break;
      // The division by 3 shares the level among the three voices.
      const double level = 1.0 / std::pow(k, tilt) / 3.0;
      const double step = kTwoPi * f / kRate;
      double phase = k * 1.3 + d * 500;  // spread the starting phases
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / attack);
        if (t > seconds) env *= std::max(0.0, 1.0 - (t - seconds) / release);
        // smooth the linear ramps into a gentle S
        env = env * env * (3 - 2 * env);
        out[i] += static_cast<float>(level * env * std::sin(phase));
        phase += step;
      }
    }
  }
  return out;
}

Buffer MusicBox(double hz) {
  // The higher partials die sooner, leaving a purer tone. The fundamental has fallen 60 dB by 2.4
  // seconds, before the buffer ends at 2.6, so no closing fade is needed; the next three
  // instruments leave similar room.
  return Struck(2.6, hz, {{1.0, 1.0, 2.4}, {2.0, 0.22, 0.9}, {3.0, 0.08, 0.45}, {4.2, 0.05, 0.25}, {6.3, 0.03, 0.1}},
                0.0015);
}

Buffer Glockenspiel(double hz) {
  return Struck(2.2, hz, {{1.0, 1.0, 1.9}, {2.76, 0.25, 0.6}, {5.40, 0.08, 0.25}, {8.93, 0.03, 0.1}}, 0.001);
}

Buffer Kalimba(double hz) {
  return Struck(1.8, hz, {{1.0, 1.0, 1.3}, {2.0, 0.06, 0.4}, {5.95, 0.12, 0.12}}, 0.003);
}

Buffer Marimba(double hz) {
  return Struck(1.2, hz, {{1.0, 1.0, 0.8}, {4.0, 0.12, 0.12}, {9.9, 0.03, 0.04}}, 0.002);
}

Buffer Pluck(double hz, double seconds, std::uint32_t seed) {
  // Karplus-Strong: a burst of soft noise circulating through an averaging delay.
  Buffer out = Silence(seconds);
  // The delay holds one period, rounded to whole samples: 440 Hz gives 50. At least 2 are needed
  // so that the average below has two different neighbours.
  const std::size_t n = static_cast<std::size_t>(std::max(2L, std::lround(kRate / hz)));
  std::vector<double> line(n);
  Noise noise(seed);
  double low = 0;
  for (double& s : line) {
    low = low * 0.6 + noise.Next() * 0.4;  // a darker excitation than white noise
    s = low;
  }
  std::size_t pos = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t next = (pos + 1) % n;
    const double value = line[pos];
    // Averaging neighbours wears the treble down first, and 0.4985 instead of 0.5 adds a small
    // loss on each round so that the low tones fade too.
    line[pos] = 0.4985 * (value + line[next]);
    out[i] = static_cast<float>(value);
    pos = next;
  }
  // The cutoff follows the pitch up to about 667 Hz and stays at 4000 Hz from there on.
  Lowpass(out, std::min(4000.0, hz * 6));
  FadeOut(out, 0.05);
  return out;
}

Buffer SoftBass(double hz, double seconds) {
  // The decays scale with the length, so the fundamental is only 24 dB down at the end. Without
  // the fade below, the note would stop with a click.
  Buffer out = Struck(seconds, hz, {{1.0, 1.0, seconds * 2.5}, {2.0, 0.3, seconds}, {3.0, 0.08, seconds * 0.5}}, 0.01);
  FadeOut(out, std::min(0.15, seconds / 3));
  return out;
}

Buffer NoiseBurst(double seconds, double centreHz, double q, double decay, std::uint32_t seed) {
  Buffer out = Silence(seconds);
  Noise noise(seed);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The fall is applied before the band-pass, so with a high q the filter's own ringing outlasts
    // it.
    out[i] = static_cast<float>(noise.Next() * Fall(t, decay));
  }
  Bandpass(out, centreHz, q);
  return out;
}

}  // namespace sound
