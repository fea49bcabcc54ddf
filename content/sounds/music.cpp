/*
 * Composes the background music as a list of synthesiser voices and renders them into one clip.
 * MusicLoop adds drums, bass and chords bar by bar, following the chord of each bar, and then lays
 * the tune over all four bars at once. Positions are written in beats and turned into seconds by
 * At, while notes are semitones turned into frequencies by Pitch.
 */
#include "content/sounds/music.h"

#include <cmath>
#include <vector>

#include "engine/audio/synth.h"

namespace content::sounds {
namespace {

using engine::synth::Envelope;
using engine::synth::Voice;
using engine::synth::Wave;

// Two beats a second, or 120 a minute; the whole loop is 0.5 x 4 x 4 = 8 seconds.
constexpr float kBeat = 0.5f;  // seconds
constexpr int kBars = 4;
constexpr int kBeatsPerBar = 4;
constexpr float kLength = kBeat * kBeatsPerBar * kBars;

// Semitones above C5.
float Pitch(int semitones) { return 523.25f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

// Negative numbers lie below C5: {-5, -1, 2} is G4, B4, D5, and Pitch(-5) gives about 392 Hz.
struct Chord {
  int root;  // semitones above C5 of the chord's root
  int third;
  int fifth;
};

// C, G, A minor, F: one bar each.
constexpr Chord kChords[kBars] = {{0, 4, 7}, {-5, -1, 2}, {-3, 0, 4}, {-7, -3, 0}};

// Start and length are in beats, not seconds. The start counts from the beginning of the loop in
// kTune, but from the bar's own start in AddBass.
struct Note {
  float beat;
  int pitch;
  float beats;
};

// Beats run from 0 to 16 across the four bars. The last note stops at 15.95, just before the loop
// starts over.
constexpr Note kTune[] = {
    {0, 4, 0.5f},     {0.5f, 7, 0.5f}, {1, 9, 0.5f},  {1.5f, 7, 0.5f},  {2, 4, 1},      {3, 0, 0.5f},
    {3.5f, 2, 0.5f},  {4, 2, 1},       {5, -1, 0.5f}, {5.5f, 2, 0.5f},  {6, 7, 1.5f},   {8, 0, 0.5f},
    {8.5f, 4, 0.5f},  {9, 9, 1},       {10, 7, 0.5f}, {10.5f, 4, 0.5f}, {11, 0, 1},     {12, -3, 0.5f},
    {12.5f, 0, 0.5f}, {13, 5, 1},      {14, 4, 0.5f}, {14.5f, 2, 0.5f}, {15, 0, 0.95f},
};

float At(float beat) { return beat * kBeat; }

void AddDrums(std::vector<Voice>& voices, float barStart) {
  for (int beat = 0; beat < kBeatsPerBar; ++beat) {
    const float t = barStart + At(static_cast<float>(beat));
    // Beats 0 and 2 get a thump that falls from 150 to 45 Hz, beats 1 and 3 a burst of noise kept
    // between 1200 and 5000 Hz.
    if (beat % 2 == 0) {
      voices.push_back({.frequency = 150,
                        .endFrequency = 45,
                        .start = t,
                        .duration = 0.2f,
                        .volume = 0.7f,
                        .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.4f, .release = 0.1f}});
    } else {
      voices.push_back({.wave = Wave::Noise,
                        .start = t,
                        .duration = 0.14f,
                        .volume = 0.28f,
                        .envelope = {.attack = 0.002f, .decay = 0.04f, .sustain = 0.3f, .release = 0.09f},
                        .lowPass = 5000,
                        .highPass = 1200});
    }
    // A short, bright tick halfway between beats: in the first bar at 0.25, 0.75, 1.25 and 1.75
    // seconds.
    voices.push_back({.wave = Wave::Noise,
                      .start = t + At(0.5f),
                      .duration = 0.05f,
                      .volume = 0.12f,
                      .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.03f},
                      .highPass = 7000});
  }
}

void AddBass(std::vector<Voice>& voices, float barStart, const Chord& chord) {
  const Note line[] = {
      {0, chord.root, 0.9f}, {1.5f, chord.root, 0.4f}, {2, chord.fifth, 0.9f}, {3.5f, chord.root + 12, 0.4f}};
  for (const Note& note : line) {
    // Two octaves below the written pitch: over the C chord the root sounds at about 131 Hz, and
    // the closing root + 12 at about 262 Hz.
    voices.push_back({.wave = Wave::Triangle,
                      .frequency = Pitch(note.pitch - 24),
                      .start = barStart + At(note.beat),
                      .duration = At(note.beats),
                      .volume = 0.55f,
                      .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.7f, .release = 0.06f},
                      .lowPass = 900});
  }
}

void AddChords(std::vector<Voice>& voices, float barStart, const Chord& chord) {
  // Chords fall between the beats, away from the drums' thumps. Three notes at 0.07 add up to
  // 0.21, which keeps them under the tune's 0.24.
  for (const float beat : {0.5f, 1.5f, 2.5f, 3.5f}) {
    for (const int pitch : {chord.root, chord.third, chord.fifth}) {
      voices.push_back({.wave = Wave::Square,
                        .frequency = Pitch(pitch - 12),
                        .start = barStart + At(beat),
                        .duration = 0.16f,
                        .volume = 0.07f,
                        .dutyCycle = 0.25f,
                        .envelope = {.attack = 0.003f, .decay = 0.06f, .sustain = 0.3f, .release = 0.08f},
                        .lowPass = 2400});
    }
  }
}

void AddTune(std::vector<Voice>& voices) {
  for (const Note& note : kTune) {
    const Envelope soft{.attack = 0.012f, .decay = 0.12f, .sustain = 0.6f, .release = 0.08f};
    voices.push_back({.wave = Wave::Triangle,
                      .frequency = Pitch(note.pitch),
                      .start = At(note.beat),
                      .duration = At(note.beats),
                      .volume = 0.24f,
                      .envelope = soft});
    // The same note an octave higher and much quieter, with the same timing and envelope, so it
    // colours the tune and isn't heard as a second part.
    voices.push_back({.frequency = Pitch(note.pitch + 12),
                      .start = At(note.beat),
                      .duration = At(note.beats),
                      .volume = 0.05f,
                      .envelope = soft});
  }
}

}  // namespace

std::shared_ptr<engine::AudioClip> MusicLoop() {
  std::vector<Voice> voices;
  for (int bar = 0; bar < kBars; ++bar) {
    // Bar 2 starts at beat 8, which is 4 seconds in.
    const float barStart = At(static_cast<float>(bar * kBeatsPerBar));
    AddDrums(voices, barStart);
    AddBass(voices, barStart, kChords[bar]);
    AddChords(voices, barStart, kChords[bar]);
  }
  // Called once, outside the loop, because its notes are already placed across all the bars.
  AddTune(voices);
  // A silent tick at the very end fixes the loop's length to the bars, whatever the last note does.
  voices.push_back({.start = kLength - 0.01f, .duration = 0.01f, .volume = 0});
  return engine::synth::Render("music", voices);
}

}  // namespace content::sounds
