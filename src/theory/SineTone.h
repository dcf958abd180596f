#pragma once
// The generated sine tone of the note playback window and the metronome: an in-memory WAV file,
// 8-bit mono PCM at 44,100 Hz.

#include <QByteArray>

class SoundOutput;

constexpr int ToneSampleRate = 44100;
// The longest tone made, in milliseconds.
constexpr int MaxToneMilliseconds = 60000;

// The WAV image of a tone (length clamped to 0..60 s, amplitude to 0..127). A frequency above
// 0.6 x 44,100 shows "Sample rate of 44100 is too Low to play a tone of ...Hz" and gives an
// empty image.
QByteArray MakeSoundMetronom(int frequency, int milliseconds, int amplitude);

// Makes the tone and starts it on `output` without waiting for it; false when nothing plays.
bool MakeSound(SoundOutput& output, int frequency, int milliseconds, int amplitude);
