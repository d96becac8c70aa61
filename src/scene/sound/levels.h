#pragma once

// Loudness of the synthesized clips. Each effect is scaled so that the RMS of
// its loudest 50 ms is one of these levels, under one peak cap that keeps the
// loudest three effects and the music together below full scale.
namespace synth {

inline constexpr double kEffectPeak = 0.25;
inline constexpr double kLoud = 0.09;      // most effects
inline constexpr double kQuiet = 0.06;     // the button click and the countdown
inline constexpr double kWhisper = 0.035;  // a turn: heard at every key press
inline constexpr double kMusicPeak = 0.22;

}  // namespace synth
