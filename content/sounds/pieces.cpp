/*
 * Composes five background loops from chord lists and melody strings. Each piece creates a Score
 * with its tempo and length in beats, layers chords, accompaniment and melody into it with
 * synthesised instruments, and ends with RenderLoop, which adds the room and wraps the ringing
 * tail. A chord entry stands for one bar, so the length given to Score has to equal the number of
 * chords times the beats per bar; otherwise bars fold over each other or silence appears at the
 * end. The layers are summed, so their gains decide the balance and their order does not matter
 * musically.
 */
#include "content/sounds/pieces.h"

#include <string_view>
#include <vector>

#include "content/sounds/music.h"

namespace sound {

namespace {

double Hz(int midi) { return MidiToHz(midi); }

// A sustained chord per bar, very soft, under everything else.
void AddPads(Score& score, const std::vector<std::string_view>& chords, int beatsPerBar, double gain) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    for (int note : ChordNotes(chords[bar], 4)) {
      // The pad holds for the whole bar and then releases over 0.9 seconds, under the 0.35 second
      // attack of the next chord, so the harmony has no gap. The last bar's release wraps round to
      // the first bar.
      score.Add(static_cast<double>(bar * beatsPerBar),
                Pad(score.Seconds(beatsPerBar), Hz(note), 6, 1.8, 0.35, 0.9), gain);
    }
  }
}

// A soft root note at the start of every bar (and on beat 3 of a 4/4 bar, the fifth).
void AddBass(Score& score, const std::vector<std::string_view>& chords, int beatsPerBar, double gain) {
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    // Index 2 is the fifth in every chord quality ChordNotes knows, including sus4 and the
    // sevenths, so notes[2] below is always present and always 7 semitones above the root.
    const std::vector<int> notes = ChordNotes(chords[bar], 2);
    const double start = static_cast<double>(bar * beatsPerBar);
    if (beatsPerBar == 4) {
      score.Add(start, SoftBass(Hz(notes[0]), score.Seconds(2)), gain);
      score.Add(start + 2, SoftBass(Hz(notes[2]), score.Seconds(2)), gain * 0.8);
    } else {
      score.Add(start, SoftBass(Hz(notes[0]), score.Seconds(beatsPerBar)), gain);
    }
  }
}

// Instrument is anything callable with a frequency that returns a Buffer, so both plain functions
// and lambdas fit. A note's written length only decides where the next note starts; the instrument
// rings for its own time.
template <typename Instrument>
void AddMelody(Score& score, std::string_view melody, Instrument instrument, int transpose, double gain) {
  for (const Note& note : ParseMelody(melody)) score.Add(note.beat, instrument(Hz(note.midi + transpose)), gain);
}

}  // namespace

Buffer MainTheme() {
  // F major waltz, 16 bars of 3/4; the last bar leads back to the first.
  const std::vector<std::string_view> chords = {"F", "C", "Dm", "Bb", "F", "C", "Bb", "C",
                                                "F", "Am", "Dm", "Bb", "Gm", "C", "F", "C7"};
  const std::string_view melody =
      "A5:1 C6:1 A5:1 | G5:2 E5:1 | F5:1 A5:1 D6:1 | D6:2 C6:1 |"
      "A5:1 F5:1 A5:1 | G5:1 E5:1 C5:1 | D5:1 F5:1 Bb5:1 | A5:1 G5:2 |"
      "C6:1 A5:1 F5:1 | E5:1 A5:1 C6:1 | D6:1.5 C6:0.5 A5:1 | Bb5:1 D6:1 F6:1 |"
      "G5:1 Bb5:1 D6:1 | C6:1 Bb5:1 G5:1 | A5:2 F5:1 | G5:1 E5:1 C5:1";
  // 16 bars of 3 beats make 48 beats, about 27.7 seconds at 104 beats a minute.
  Score score(104, 48);
  AddPads(score, chords, 3, 0.05);
  AddBass(score, chords, 3, 0.22);
  // Waltz accompaniment: the chord's upper notes on beats 2 and 3.
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int> notes = ChordNotes(chords[bar], 4);
    for (int beat = 1; beat <= 2; ++beat) {
      // Starting at 1 leaves the root to the bass, and stopping before 3 drops the seventh: C7
      // gives only E4 and G4 here, so every bar has the same density.
      for (std::size_t k = 1; k < notes.size() && k < 3; ++k) {
        score.Add(static_cast<double>(bar * 3 + beat), MusicBox(Hz(notes[k])), 0.09);
      }
    }
  }
  AddMelody(score, melody, MusicBox, 0, 0.42);
  return score.RenderLoop(0.28, 0.6);
}

Buffer DataTheme() {
  // D major, 8 bars of 4/4, slow and calm.
  const std::vector<std::string_view> chords = {"D", "Bm", "G", "A", "D", "F#m", "G", "A7"};
  const std::string_view melody =
      "F#5:1 A5:1 D6:1 A5:1 | B5:2 F#5:2 | G5:1 B5:1 D6:1 B5:1 | A5:3 r:1 |"
      "F#5:1 E5:1 D5:1 F#5:1 | C#6:2 A5:2 | B5:1 A5:1 G5:1 B5:1 | A5:2 E5:2";
  // 8 bars of 4 beats make 32 beats, exactly 24 seconds at 80 beats a minute.
  Score score(80, 32);
  AddPads(score, chords, 4, 0.055);
  AddBass(score, chords, 4, 0.2);
  // Broken chords in eighths, quietly.
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int> n = ChordNotes(chords[bar], 4);
    // Root, fifth, third an octave up, fifth: for D this is 62, 69, 78, 69. The eight eighths of a
    // bar play it twice, and the seventh of A7 is left out.
    const int pattern[] = {n[0], n[2], n[1] + 12, n[2]};
    for (int step = 0; step < 8; ++step) {
      score.Add(static_cast<double>(bar * 4) + step * 0.5, Kalimba(Hz(pattern[step % 4])), 0.08);
    }
  }
  AddMelody(score, melody, Kalimba, 0, 0.4);
  return score.RenderLoop(0.3, 0.7);
}

Buffer OptionTheme() {
  // G major, 10 bars of 4/4.
  const std::vector<std::string_view> chords = {"G", "Em", "C", "D", "G", "Em", "Am", "D", "C", "D7"};
  const std::string_view melody =
      "B5:1 D6:1 G5:2 | B5:1 G5:1 E5:2 | E5:1 G5:1 C6:1.5 B5:0.5 | A5:4 |"
      "D6:1 B5:1 G5:1 B5:1 | E6:2 B5:2 | C6:1 B5:1 A5:1 E5:1 | F#5:2 A5:2 |"
      "G5:1 E5:1 C5:1 E5:1 | F#5:2 D5:2";
  // 10 bars of 4 beats make 40 beats, about 26.1 seconds at 92 beats a minute.
  Score score(92, 40);
  AddPads(score, chords, 4, 0.06);
  AddBass(score, chords, 4, 0.2);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int> n = ChordNotes(chords[bar], 4);
    for (int beat = 0; beat < 4; ++beat) {
      // beat % 3 walks root, third, fifth and back to the root on the fourth beat, so the seventh
      // of D7 is not played here, only in the pad.
      score.Add(static_cast<double>(bar * 4 + beat), MusicBox(Hz(n[beat % 3])), 0.07);
    }
  }
  AddMelody(score, melody, Glockenspiel, 0, 0.36);
  return score.RenderLoop(0.3, 0.65);
}

Buffer LayoutTheme() {
  // C major, 12 bars of 4/4, light and bouncy.
  const std::vector<std::string_view> chords = {"C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "Em", "G7"};
  const std::string_view melody =
      "E5:0.5 G5:0.5 C6:0.5 G5:0.5 E5:1 G5:1 | A5:0.5 C6:0.5 E6:0.5 C6:0.5 A5:2 |"
      "F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 A5:1 | G5:1 B5:1 D6:2 |"
      "C6:0.5 B5:0.5 C6:0.5 G5:0.5 E5:2 | A5:0.5 G5:0.5 A5:0.5 E5:0.5 C5:2 |"
      "D5:0.5 F5:0.5 A5:0.5 F5:0.5 D6:2 | B5:1 A5:0.5 G5:0.5 D5:2 |"
      "A5:1 C6:1 F6:2 | D6:1 B5:1 G5:2 | E5:1 G5:1 B5:2 | D5:1 F5:1 B5:1 G5:1";
  // 12 bars of 4 beats make 48 beats, 28.8 seconds at 100 beats a minute.
  Score score(100, 48);
  AddPads(score, chords, 4, 0.045);
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int> n = ChordNotes(chords[bar], 2);
    const double start = static_cast<double>(bar * 4);
    // Plucked root and fifth take the place of AddBass. The seeds run 11..22 for the roots and
    // 41..52 for the fifths, so no two of these plucks share a noise burst, yet each render comes
    // out the same.
    score.Add(start, Pluck(Hz(n[0]), 1.2, 11 + static_cast<std::uint32_t>(bar)), 0.3);
    score.Add(start + 2, Pluck(Hz(n[2]), 1.2, 41 + static_cast<std::uint32_t>(bar)), 0.25);
    const std::vector<int> upper = ChordNotes(chords[bar], 4);
    for (double off : {1.0, 3.0}) {
      // All chord notes sound here, so G7 is struck with four notes and its seventh is heard.
      for (int note : upper) score.Add(start + off, Marimba(Hz(note)), 0.05);
    }
  }
  AddMelody(score, melody, Marimba, 0, 0.4);
  return score.RenderLoop(0.22, 0.5);
}

Buffer ShopTheme() {
  // Bb major, 12 bars of 4/4, cheerful.
  const std::vector<std::string_view> chords = {"Bb", "Gm", "Eb", "F", "Bb", "Gm", "Cm", "F", "Eb", "F", "Bb", "F7"};
  const std::string_view melody =
      "D6:0.5 C6:0.5 Bb5:1 F5:1 D5:1 | G5:1 Bb5:1 D6:2 | Eb6:0.5 D6:0.5 C6:1 G5:2 | F5:1 A5:1 C6:2 |"
      "D6:1 F6:1 D6:1 Bb5:1 | Bb5:1 G5:1 D5:2 | Eb5:1 G5:1 C6:1 Eb6:1 | D6:2 C6:2 |"
      "G5:0.5 Bb5:0.5 Eb6:1 D6:1 C6:1 | A5:0.5 C6:0.5 F6:1 Eb6:1 C6:1 | D6:1 Bb5:1 F5:1 D5:1 |"
      "C5:1 F5:1 A5:1 C6:1";
  // 12 bars of 4 beats make 48 beats, about 26.7 seconds at 108 beats a minute.
  Score score(108, 48);
  AddPads(score, chords, 4, 0.045);
  AddBass(score, chords, 4, 0.22);
  // Off-beat chords, plucked.
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int> n = ChordNotes(chords[bar], 4);
    for (double off : {1.0, 3.0}) {
      for (std::size_t k = 0; k < n.size() && k < 3; ++k) {
        // Each pluck gets its own seed: bar * 7 + k stays within 0..79 and cannot repeat while k
        // is below 7, and the second off-beat adds 100 to stay clear of that range.
        score.Add(static_cast<double>(bar * 4) + off,
                  Pluck(Hz(n[k]), 0.6, static_cast<std::uint32_t>(bar * 7 + k) + (off > 2 ? 100u : 0u)), 0.11);
      }
    }
  }
  AddMelody(score, melody, MusicBox, 0, 0.3);
  // The same melody again, doubled with a one-second pluck that gives the music box more body. The
  // fixed seed makes repeated pitches sound identical.
  AddMelody(score, melody, [](double hz) { return Pluck(hz, 1.0, 5); }, 0, 0.22);
  return score.RenderLoop(0.25, 0.55);
}

}  // namespace sound
