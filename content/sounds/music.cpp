/*
 * Turns written notes, chords and melodies into MIDI numbers and beat positions, and mixes placed
 * sounds into one loop buffer. Chords and melody tokens both go through NoteNumber, so a misspelt
 * name ends in std::runtime_error. Times stay in beats until Score converts them with its tempo.
 * Sounds pile up in m_mix through Add, and RenderLoop works on a copy of it, so every Add has to
 * come before the render.
 */
#include "content/sounds/music.h"

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

namespace sound {

int NoteNumber(std::string_view name) {
  // Octave numbers change at C, so A and B count 9 and 11 semitones up from the C below them.
  static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::runtime_error("bad note " + std::string(name));
  int pc = kPitchClass[name[0] - 'A'];
  std::size_t i = 1;
  // The accidental may push pc outside 0..11 and so into the next octave: "Cb4" gives 60 - 1 = 59,
  // the same as "B3".
  if (name[i] == '#') ++pc, ++i;
  else if (name[i] == 'b') --pc, ++i;
  int octave = 0;
  auto [end, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
  // ec catches missing digits, as in "C#"; the end check catches trailing text, as in "C4x".
  if (ec != std::errc() || end != name.data() + name.size()) throw std::runtime_error("bad note " + std::string(name));
  return 12 * (octave + 1) + pc;
}

std::vector<int> ChordNotes(std::string_view chord, int octave) {
  // An empty chord also gets length 1; NoteNumber then throws on the bare octave before the substr
  // below could run out of range.
  std::size_t rootLength = chord.size() > 1 && (chord[1] == '#' || chord[1] == 'b') ? 2 : 1;
  const int root = NoteNumber(std::string(chord.substr(0, rootLength)) + std::to_string(octave));
  const std::string_view quality = chord.substr(rootLength);
  std::vector<int> intervals;
  if (quality.empty()) intervals = {0, 4, 7};
  else if (quality == "m") intervals = {0, 3, 7};
  else if (quality == "7") intervals = {0, 4, 7, 10};
  else if (quality == "m7") intervals = {0, 3, 7, 10};
  else if (quality == "maj7") intervals = {0, 4, 7, 11};
  else if (quality == "sus4") intervals = {0, 5, 7};
  else throw std::runtime_error("bad chord " + std::string(chord));
  std::vector<int> notes;
  for (int step : intervals) notes.push_back(root + step);
  return notes;
}

std::vector<Note> ParseMelody(std::string_view text) {
  std::vector<Note> notes;
  double beat = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == '|')) ++pos;
    if (pos >= text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '|') ++end;
    const std::string_view token = text.substr(pos, end - pos);
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) throw std::runtime_error("bad melody token " + std::string(token));
    double beats = 0;
    const std::string_view length = token.substr(colon + 1);
    auto [lengthEnd, lengthError] = std::from_chars(length.data(), length.data() + length.size(), beats);
    // Written as !(beats > 0) so that NaN is refused along with zero and negative lengths.
    if (lengthError != std::errc() || lengthEnd != length.data() + length.size() || !(beats > 0)) {
      throw std::runtime_error("bad melody token " + std::string(token));
    }
    const std::string_view pitch = token.substr(0, colon);
    // A rest stores nothing but still moves the beat on: in "A5:1 r:1.5 C6:.5" the C6 starts at
    // beat 2.5.
    if (pitch != "r") notes.push_back(Note{beat, NoteNumber(pitch), beats});
    beat += beats;
    pos = end;
  }
  return notes;
}

void Score::Add(double beat, const Buffer& sound, double gain) { MixAt(m_mix, sound, Seconds(beat), gain); }

Buffer Score::RenderLoop(double reverbMix, double reverbSize) const {
  Buffer mix = m_mix;
  // The reverb lengthens the mix by 3 seconds, so it must run before the fold or its tail would be
  // lost at the seam.
  Reverb(mix, reverbMix, reverbSize, 3.0);
  const std::size_t loop = static_cast<std::size_t>(Samples(Seconds(m_loopBeats)));
  Buffer out(loop, 0.0f);
  for (std::size_t i = 0; i < mix.size(); ++i) out[i % loop] += mix[i];
  return out;
}

}  // namespace sound
