#pragma once

namespace engine::audio_format {

// Every clip is kept, and the mixer is opened, in one format: 16-bit signed stereo at 44.1 kHz.
// Clips then play without conversion and their lengths in frames mean the same everywhere.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

}  // namespace engine::audio_format
