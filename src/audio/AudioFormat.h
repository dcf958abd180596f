#pragma once
// The sample layout every source and sink of the program exchanges: interleaved signed 16-bit
// samples at one rate and channel count.

struct AudioFormat {
    int sampleRate = 44100;
    int channels = 2;

    bool operator==(const AudioFormat&) const = default;
};
