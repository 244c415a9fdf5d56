#pragma once

// A tiny score notation and a renderer for seamless background loops.

#include <functional>
#include <string_view>
#include <vector>

#include "content/sounds/synth.h"

namespace sound {

// "C5", "F#4", "Bb3" -> MIDI note number; throws on anything else.
int NoteNumber(std::string_view name);

// "Dm", "F", "G7", "Cmaj7", "Am7", "Bb" -> the chord's notes with the root in
// the given octave.
std::vector<int> ChordNotes(std::string_view chord, int octave);

struct Note {
  double beat;    // start, in beats from the start of the loop
  int midi;       // MIDI note number
  double beats;   // length in beats
};

// A melody line: "A5:1 C6:.5 r:1.5 ..." (note or r for a rest, colon, beats);
// bar lines "|" are allowed for reading and ignored.
std::vector<Note> ParseMelody(std::string_view text);

// Sounds placed in time, then mixed into one loop.
class Score {
 public:
  Score(double bpm, double loopBeats) : m_bpm(bpm), m_loopBeats(loopBeats) {}

  double Seconds(double beats) const { return beats * 60.0 / m_bpm; }
  void Add(double beat, const Buffer& sound, double gain);

  // Mixes everything with a soft room and folds what rings past the loop's
  // end back onto its start, so the file plays round without a seam.
  Buffer RenderLoop(double reverbMix, double reverbSize) const;

 private:
  double m_bpm;
  double m_loopBeats;
  Buffer m_mix;
};

}  // namespace sound
