// The two looping menu music tracks.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/sound/levels.h"
#include "scene/sound/synth.h"
#include "scene/sound/voice.h"

namespace synth {
namespace {

using namespace voice;

// A bar's chord: its root (MIDI) and whether it is minor.
struct Chord {
  // The bass plays this pitch as it is and the arpeggio adds 24, so a root of 48 gives an arpeggio
  // that starts at 72.
  int root;
  // Picks the third in the arpeggio: 3 semitones above the root when true, 4 when false.
  bool minor;
};

// What differs between the two tracks. The lead and the bars are timed separately, so the lead's
// lengths must add up to 16 times the number of bars, or the melody drifts from the chords;
// nothing checks this.
struct Song {
  double bpm;
  std::vector<Chord> bars;
  // Lead line: "E5:2 r:2 G#4:4 ..." (note or rest, length in sixteenths).
  std::string_view lead;
  Note leadVoice;
  double arpGain;
  bool halfTimeDrums;
};

// MIDI number of a name such as "C4", "G#4" or "Bb3"; -1 for a rest or a
// name that does not parse.
int ParsePitch(std::string_view name) {
  // Semitones above C, indexed by letter from A, so 'E' is index 4 and gives 4.
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') return -1;
  int pitch = kSteps[name[0] - 'A'];
  name.remove_prefix(1);
  if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
    pitch += name[0] == '#' ? 1 : -1;
    name.remove_prefix(1);
  }
  if (name.size() != 1 || name[0] < '0' || name[0] > '8') return -1;
  // Octave -1 starts at MIDI 0, hence the + 1. "G#4" gives 7 + 1 + 12 * 5 = 68 and "C4" gives 60.
  return pitch + 12 * (name[0] - '0' + 1);
}

// Reads the lead token by token, with a running time that both notes and rests advance.
void AddLead(Mix& mix, const Song& song, double sixteenth) {
  std::string_view rest = song.lead;
  double at = 0;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    const std::string_view token = rest.substr(0, space);
    // The last token has no space after it. Without the npos case, space + 1 would wrap to 0, rest
    // would stay the same and the loop would never end.
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    const size_t colon = token.find(':');
    // A token without a colon, such as the empty one between two spaces, takes no time. The loop
    // still ends because rest has already moved on.
    if (colon == std::string_view::npos) continue;
    // atoi needs a terminated string, which a view into the lead is not, hence the copy. Text that
    // is no number counts as 0, and a negative length is raised to 0 so that time never runs
    // backwards.
    const int length = std::max(0, std::atoi(std::string(token.substr(colon + 1)).c_str()));
    const int pitch = ParsePitch(token.substr(0, colon));
    if (pitch >= 0) {
      Note n = song.leadVoice;
      n.start = at;
      n.hz = Midi(pitch);
      // Holding a note for 85% of its length leaves a gap, so that repeated notes such as "E5:2
      // E5:2" are heard as two.
      n.gate = length * sixteenth * 0.85;
      mix.Add(n);
    }
    // Outside the pitch test, so that a rest moves the time on too.
    at += length * sixteenth;
  }
}

void AddBassAndArp(Mix& mix, const Song& song, double sixteenth) {
  for (size_t bar = 0; bar < song.bars.size(); ++bar) {
    const Chord c = song.bars[bar];
    const double barStart = bar * 16 * sixteenth;
    // Bass in eighths, bouncing between the root and its octave.
    for (int i = 0; i < 8; ++i) {
      // The seventh eighth plays the fifth as a step back up. A root of 48 gives 48, 60, 48, 60,
      // 48, 60, 55, 60.
      const int note = c.root + (i % 2 == 1 ? 12 : 0) + (i == 6 ? 7 : 0);
      mix.Add({.wave = Wave::kTriangle,
               .start = barStart + 2 * i * sixteenth,
               .hz = Midi(note),
               .gate = 1.6 * sixteenth,
               .env = {0.003, 0.06, 0.8, 0.03},
               .gain = 0.55});
    }
    // A quiet arpeggio of the chord in sixteenths, an octave or two above.
    const int tones[] = {0, c.minor ? 3 : 4, 7, 12};
    // The four tones repeat on every beat. For Am, with root 45, they are 69, 72, 76 and 81.
    for (int i = 0; i < 16; ++i) {
      mix.Add({.wave = Wave::kPulse,
               .start = barStart + i * sixteenth,
               .hz = Midi(c.root + 24 + tones[i % 4]),
               .gate = 0.6 * sixteenth,
               .env = {0.002, 0.04, 0.3, 0.02},
               .gain = song.arpGain,
               .duty = 0.125});
    }
  }
}

void AddDrums(Mix& mix, const Song& song, double sixteenth) {
  const int sixteenths = static_cast<int>(song.bars.size()) * 16;
  for (int i = 0; i < sixteenths; ++i) {
    const double t = i * sixteenth;
    const int step = i % 16;
    // The full beat kicks on steps 0 and 8 with the snare on 4 and 12; half time kicks on 0 and 10
    // with one snare, on 8.
    const bool kick = song.halfTimeDrums ? step == 0 || step == 10 : step % 8 == 0;
    const bool snare = song.halfTimeDrums ? step == 8 : step % 8 == 4;
    if (kick) {
      mix.Add({.start = t,
               .hz = 150,
               .hzEnd = 45,
               .gate = 0.1,
               .env = {0.001, 0.12, 0, 0.03},
               .gain = 0.7});
    }
    if (snare) {
      mix.Add({.wave = Wave::kNoise,
               .start = t,
               .hz = 8000,
               .gate = 0.08,
               .env = {0.001, 0.1, 0, 0.04},
               .gain = 0.22});
      // A short falling tone under the noise gives the snare its body.
      mix.Add({.wave = Wave::kTriangle,
               .start = t,
               .hz = 190,
               .hzEnd = 140,
               .gate = 0.05,
               .env = {0.001, 0.06, 0, 0.02},
               .gain = 0.2});
    }
    // The hiss plays in eighths, louder between the beats than on them.
    if (i % 2 == 0) {
      mix.Add({.wave = Wave::kHiss,
               .start = t,
               .hz = 5000,
               .gate = 0.02,
               .env = {0.001, 0.03, 0, 0.02},
               .gain = step % 4 == 2 ? 0.16 : 0.09});
    }
  }
}

// The song's notes, kept in its mix to be drawn.
Mix Notes(const Song& song) {
  // Seconds per sixteenth: at 132 bpm a beat lasts 0.4545 s and a sixteenth 0.1136 s.
  const double sixteenth = 60.0 / song.bpm / 4;
  // The length comes from the bars, not from the last note, so the loop point falls on a bar line.
  // TrackOne's 16 bars last about 29.1 s.
  Mix mix(static_cast<double>(song.bars.size()) * 16 * sixteenth);
  // Must come before the Add calls, so that the notes are kept for Step and Take to draw.
  mix.Defer();
  AddLead(mix, song, sixteenth);
  AddBassAndArp(mix, song, sixteenth);
  AddDrums(mix, song, sixteenth);
  return mix;
}

// E is major, so its arpeggio contains the G# that TrackTwo's lead plays over it.
constexpr Chord C{48, false}, G{43, false}, Am{45, true}, F{41, false}, E{40, false};

// Bright and bouncy, C major: a square lead over the full beat.
Song TrackOne() {
  // Each string line of the lead is one bar of 16 sixteenths, in step with bars. The space that
  // ends a line matters: the strings are joined, and "E5:4D5:2" would be read as one E5, losing
  // the D5.
  return {
      .bpm = 132,
      .bars = {C, G, Am, F, C, G, F, G, Am, F, C, G, F, G, C, G},
      .lead =
          "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 "
          "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 "
          "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2 "
          "F5:4 A5:4 G5:6 r:2 "
          "E5:2 E5:2 G5:2 E5:2 C6:4 G5:4 "
          "B5:2 A5:2 G5:2 D5:2 G5:8 "
          "A5:2 G5:2 F5:2 A5:2 C6:4 A5:4 "
          "G5:4 F5:2 D5:2 B4:4 r:4 "
          "A5:3 G5:1 E5:4 C5:4 E5:4 "
          "F5:3 E5:1 C5:4 A4:4 C5:4 "
          "G5:3 F5:1 E5:4 G5:4 C6:4 "
          "B5:4 A5:4 G5:4 D5:4 "
          "A5:2 C6:2 A5:2 F5:2 G5:2 A5:2 G5:2 F5:2 "
          "G5:2 B5:2 G5:2 D5:2 F5:2 E5:2 D5:2 B4:2 "
          "C5:2 E5:2 G5:2 C6:2 E6:4 D6:4 "
          "B5:4 D6:4 G5:4 r:4",
      .leadVoice = {.wave = Wave::kPulse, .env = {0.004, 0.08, 0.65, 0.04}, .gain = 0.42},
      .arpGain = 0.1,
      .halfTimeDrums = false,
  };
}

// Gentler, A minor: a triangle lead with vibrato and half-time drums.
Song TrackTwo() {
  return {
      .bpm = 108,
      .bars = {Am, F, C, G, Am, F, G, E, F, G, Am, E},
      .lead =
          "A4:4 C5:4 E5:6 D5:2 "
          "C5:4 A4:4 F4:4 A4:4 "
          "G4:4 C5:4 E5:4 G5:4 "
          "F5:4 E5:2 D5:2 B4:8 "
          "A4:2 B4:2 C5:4 E5:4 A5:4 "
          "G5:2 F5:2 E5:4 C5:4 A4:4 "
          "B4:2 C5:2 D5:4 G5:4 F5:4 "
          "E5:8 G#4:4 B4:4 "
          "A5:4 G5:2 F5:2 E5:4 C5:4 "
          "D5:4 E5:2 F5:2 G5:4 B4:4 "
          "C5:4 B4:2 A4:2 E5:4 A4:4 "
          "G#4:4 B4:4 E5:4 r:4",
      .leadVoice = {.wave = Wave::kTriangle,
                    .env = {0.01, 0.1, 0.7, 0.08},
                    .gain = 0.6,
                    .vibratoHz = 5,
                    .vibratoSemitones = 0.25,
                    .vibratoDelay = 0.15},
      .arpGain = 0.07,
      .halfTimeDrums = true,
  };
}

}  // namespace

// Defined here so that synth.h needs no knowledge of Mix.
struct MusicMaker::Tracks {
  std::vector<Mix> mixes;
};

// Lays out the notes of both tracks without drawing them. The order here is the order of the clips
// from Take.
MusicMaker::MusicMaker() : tracks_(std::make_unique<Tracks>()) {
  tracks_->mixes.push_back(Notes(TrackOne()));
  tracks_->mixes.push_back(Notes(TrackTwo()));
}

// Must stand after Tracks is defined, since unique_ptr cannot delete an incomplete type.
MusicMaker::~MusicMaker() = default;

// Stops at the first mix that is not finished, so the second track waits until the first is
// complete. After Take there are no mixes left and the result is true.
bool MusicMaker::Step(size_t notes) {
  for (Mix& mix : tracks_->mixes) {
    if (!mix.Render(notes)) return false;
  }
  return true;
}

std::vector<engine::AudioClip> MusicMaker::Take() {
  std::vector<engine::AudioClip> tracks;
  // An RMS of 1.0 cannot be reached under a peak of 0.22, so it is the peak that sets the music's
  // volume.
  for (Mix& mix : tracks_->mixes) tracks.push_back(mix.Finish(1.0, kMusicPeak));
  // The mixes are used up, so a second Take returns an empty list.
  tracks_->mixes.clear();
  return tracks;
}

// Goes through the same maker without calling Step, leaving all the drawing to Take, so both ways
// give the same samples.
std::vector<engine::AudioClip> MakeMusic() {
  return MusicMaker().Take();
}

}  // namespace synth
