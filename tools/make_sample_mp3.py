#!/usr/bin/env python3
"""Generate the sample recording resources/audio/ExampleKobez.mp3.

The sample is about 5.4 seconds of synthesised music in C major at 120 BPM:
an arpeggiated C - Ami - F - G progression (one chord per half bar, eighth
notes of soft plucked tones) over a triangle-like bass, resolving to a
strummed C chord that rings out.  The tones are plain additive synthesis with
attack/decay envelopes; nothing is sampled, so the result is entirely our own.

The script uses only the Python standard library: it writes a 16-bit mono
44.1 kHz WAV file into a temporary folder with the `wave` module and encodes
it with the LAME command-line encoder (mono, 44.1 kHz, 80 kbit/s CBR).
The output is deterministic for a given LAME version.

Run from anywhere:

    python3 tools/make_sample_mp3.py [OUTPUT.mp3]

Without an argument it writes resources/audio/ExampleKobez.mp3 next to this
script's repository root.  Requires `lame` on PATH (apt-get install lame).
"""

import math
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 44100
BPM = 120
EIGHTH = 60.0 / BPM / 2  # seconds
BITRATE_KBPS = 80

# One chord per half bar (four eighth notes).  MIDI note numbers.
PROGRESSION = [
    # (bass, arpeggio)
    (48, [60, 64, 67, 72]),  # C
    (45, [57, 60, 64, 69]),  # Ami
    (41, [53, 57, 60, 65]),  # F
    (43, [55, 59, 62, 67]),  # G
]
FINAL_BASS = 36 + 12          # C3
FINAL_CHORD = [60, 64, 67, 72]  # C major, strummed upwards
FINAL_LENGTH = 1.4            # seconds the last chord rings
FADE_OUT = 0.35               # seconds of fade at the very end
PEAK = 0.80                   # normalised peak (about -2 dBFS)


def freq(note):
    """Equal-tempered frequency of a MIDI note number (A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def add_pluck(buf, start, note, length, gain):
    """Mix a soft plucked tone: three harmonics, quick attack, exponential decay."""
    f = freq(note)
    first = int(start * RATE)
    count = min(int(length * RATE), len(buf) - first)
    attack = int(0.008 * RATE)
    release = int(0.040 * RATE)
    tau = 0.55  # decay time constant in seconds
    w = 2.0 * math.pi * f / RATE
    for i in range(count):
        env = math.exp(-i / (tau * RATE))
        if i < attack:
            env *= i / attack
        if i > count - release:
            env *= (count - i) / release
        x = i * w
        s = math.sin(x) + 0.28 * math.sin(2 * x) + 0.08 * math.sin(3 * x)
        buf[first + i] += gain * env * s


def add_bass(buf, start, note, length, gain):
    """Mix a mellow bass tone: a band-limited triangle (odd harmonics, 1/n^2)."""
    f = freq(note)
    first = int(start * RATE)
    count = min(int(length * RATE), len(buf) - first)
    attack = int(0.020 * RATE)
    release = int(0.060 * RATE)
    tau = 1.6
    w = 2.0 * math.pi * f / RATE
    harmonics = [(n, (1.0 if k % 2 == 0 else -1.0) / (n * n))
                 for k, n in enumerate((1, 3, 5, 7))]
    for i in range(count):
        env = math.exp(-i / (tau * RATE))
        if i < attack:
            env *= i / attack
        if i > count - release:
            env *= (count - i) / release
        x = i * w
        s = 0.0
        for n, a in harmonics:
            s += a * math.sin(n * x)
        buf[first + i] += gain * env * s


def render():
    """Render the whole piece into a list of float samples."""
    chord_len = 4 * EIGHTH
    total = len(PROGRESSION) * chord_len + FINAL_LENGTH
    buf = [0.0] * int(total * RATE)

    t = 0.0
    for bass, arpeggio in PROGRESSION:
        add_bass(buf, t, bass, chord_len, 0.55)
        for k, note in enumerate(arpeggio):
            # Let each note ring over the following ones; accent the first.
            gain = 0.30 if k == 0 else 0.24
            add_pluck(buf, t + k * EIGHTH, note, chord_len - k * EIGHTH + 0.3, gain)
        t += chord_len

    add_bass(buf, t, FINAL_BASS, FINAL_LENGTH, 0.55)
    for k, note in enumerate(FINAL_CHORD):
        add_pluck(buf, t + k * 0.03, note, FINAL_LENGTH - k * 0.03, 0.20)

    fade = int(FADE_OUT * RATE)
    n = len(buf)
    for i in range(fade):
        buf[n - fade + i] *= 1.0 - i / fade

    peak = max(abs(s) for s in buf) or 1.0
    scale = PEAK / peak
    return [s * scale for s in buf]


def write_wav(path, samples):
    """Write 16-bit mono PCM."""
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767))))
                      for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def encode(wav_path, mp3_path):
    """Encode with LAME; arguments are passed as a list, never through a shell."""
    lame = shutil.which("lame")
    if lame is None:
        sys.exit("lame not found; install it (apt-get install lame)")
    args = [
        lame, "--quiet",
        "-m", "m",                 # mono
        "-b", str(BITRATE_KBPS), "--cbr",
        "--resample", "44.1",      # keep 44.1 kHz output
        "-q", "2",
        "--tt", "ExampleKobez",
        "--ta", "Kobez Lyravox",
        "--tc", "Synthesised sample in C major",
        str(wav_path), str(mp3_path),
    ]
    subprocess.run(args, check=True)


def main(argv):
    if len(argv) > 1:
        out = Path(argv[1])
    else:
        out = Path(__file__).resolve().parent.parent / "resources" / "audio" / "ExampleKobez.mp3"
    out.parent.mkdir(parents=True, exist_ok=True)
    samples = render()
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = Path(tmp) / "ExampleKobez.wav"
        write_wav(wav_path, samples)
        encode(wav_path, out)
    print(f"{out}: {len(samples) / RATE:.2f} s, {out.stat().st_size} bytes")


if __name__ == "__main__":
    main(sys.argv)
