/*
 * Builds each sound by placing timed notes and noise bursts in a Buffer, scaling the sum to a set
 * peak and returning a copy of the samples. MakeMusic lays drums, bass and chords bar by bar, then
 * the melody from a table, in a wrapping buffer so that tails ring on into the start of the loop.
 * MakeEffect uses a short buffer that cuts at its end and is faded out. MakeAllSounds pairs the
 * results with their file names and encodes them. Sounds share no state: each has its own Buffer,
 * which starts from the same noise seed.
 */
#include "tools/soundsynth/Sounds.h"

#include "tools/soundsynth/ImaAdpcm.h"
#include "tools/soundsynth/Synth.h"

namespace soundsynth {

const char* const MusicFile = "bgm0.wav";
const char* const EffectFiles[7] = {"sfx0_close.wav",  "sfx1_coin.wav",   "sfx2_purchase.wav",
                                    "sfx3_open.wav",   "sfx4_unlock.wav", "sfx5_levelup_button.wav",
                                    "sfx6_levelup.wav"};

namespace {

constexpr double Beat = 0.5;  // 120 beats a minute
constexpr int Bars = 8;

Envelope env(double attack, double decay, double sustain, double release) {
    return Envelope{attack, decay, sustain, release};
}

Note note(double start, double held, int semitone, double gain, Wave wave, Envelope e) {
    Note n;
    n.start = start;
    n.held = held;
    n.freq = NoteFreq(semitone);
    n.gain = gain;
    n.wave = wave;
    n.env = e;
    return n;
}

Note glide(double start, double held, double from, double to, double gain, Wave wave, Envelope e) {
    Note n;
    n.start = start;
    n.held = held;
    n.freq = from;
    // A non-zero endFreq is what turns the note into a glide; note() leaves it at 0, so the pitch
    // stays put.
    n.endFreq = to;
    n.gain = gain;
    n.wave = wave;
    n.env = e;
    return n;
}

// C, G, A minor, F: the roots (from C4) and the chord tones of each bar of a phrase.
struct Chord {
    int root;
    // Counted from C4 like root, not from root itself, so the chords can be inverted to stay close
    // together while the bass moves.
    int tones[3];
};
// The second entry has its bass at -17 (G2) and its chord at -1, 2, 7 (B3, D4, G4), a small step
// from the C chord before it.
constexpr Chord Progression[4] = {{-12, {0, 4, 7}}, {-17, {-1, 2, 7}}, {-15, {0, 4, 9}}, {-19, {0, 5, 9}}};

struct MelodyNote {
    // Beats from the start of the loop, not of the bar: beat 5.5 is the second bar, 2.75 s in.
    double beat;
    double beats;
    int semitone;
};
// The table spans 32 beats, which must match Bars times four; a note placed later would wrap round
// onto the opening.
constexpr MelodyNote Melody[] = {
    // First phrase.
    {0, 1, 16},
    {1, 0.5, 19},
    {1.5, 0.5, 16},
    {2, 0.5, 14},
    {2.5, 0.5, 12},
    {3, 1, 14},
    {4, 1, 11},
    {5, 0.5, 14},
    {5.5, 1.5, 19},
    {7, 1, 14},
    {8, 0.5, 12},
    {8.5, 0.5, 16},
    {9, 1, 21},
    {10, 0.5, 19},
    {10.5, 0.5, 16},
    {11, 1, 12},
    {12, 0.5, 9},
    {12.5, 0.5, 12},
    {13, 1, 17},
    {14, 0.5, 16},
    {14.5, 0.5, 14},
    {15, 1, 7},
    // The answer, higher, leading back to the start.
    {16, 1, 19},
    {17, 0.5, 16},
    {17.5, 0.5, 19},
    {18, 1, 24},
    {19, 0.5, 23},
    {19.5, 0.5, 19},
    {20, 1, 14},
    {21, 1, 19},
    {22, 0.5, 23},
    {22.5, 0.5, 21},
    {23, 1, 19},
    {24, 0.5, 16},
    {24.5, 0.5, 21},
    {25, 1, 24},
    {26, 0.5, 23},
    {26.5, 0.5, 21},
    {27, 1, 16},
    {28, 1, 17},
    {29, 0.5, 21},
    {29.5, 0.5, 19},
    {30, 0.5, 17},
    {30.5, 0.5, 16},
    {31, 1, 14},
};

void addDrums(Buffer& b, double bar) {
    for (int beat = 0; beat < 4; ++beat) {
        const double t = bar + beat * Beat;
        if (beat % 2 == 0) {
            // Beats 0 and 2 get the kick, a sine dropping from 125 to 45 Hz; beats 1 and 3 get the
            // snare, a noise burst over a short pitched body.
            b.add(glide(t, 0.11, 125.0, 45.0, 0.75, Wave::Sine, env(0.001, 0.08, 0.3, 0.05)));
        } else {
            b.noise(t, 0.16, 0.22, 20.0, true);
            b.add(glide(t, 0.05, 220.0, 160.0, 0.2, Wave::Triangle, env(0.001, 0.04, 0.2, 0.03)));
        }
        // A hat halfway through each beat, 0.25 s after it, and so together with the chord stabs.
        b.noise(t + Beat / 2, 0.04, 0.07, 70.0, true);
    }
}

void addBassAndChords(Buffer& b, double bar, const Chord& c) {
    const Envelope bass = env(0.004, 0.12, 0.55, 0.06);
    b.add(note(bar, 0.32, c.root, 0.42, Wave::Triangle, bass));
    b.add(note(bar + 1 * Beat, 0.18, c.root + 12, 0.3, Wave::Triangle, bass));
    b.add(note(bar + 2 * Beat, 0.3, c.root, 0.42, Wave::Triangle, bass));
    // Seven semitones above the root is the fifth, which belongs to all four chords, so one bass
    // pattern fits every bar.
    b.add(note(bar + 2.5 * Beat, 0.16, c.root + 7, 0.3, Wave::Triangle, bass));
    b.add(note(bar + 3 * Beat, 0.18, c.root + 12, 0.3, Wave::Triangle, bass));
    // Chord stabs on the off-beats give the loop its bounce.
    const Envelope stab = env(0.004, 0.06, 0.35, 0.06);
    for (int beat = 0; beat < 4; ++beat)
        for (int tone : c.tones) b.add(note(bar + (beat + 0.5) * Beat, 0.1, tone, 0.07, Wave::Square, stab));
}

}  // namespace

std::vector<float> MakeMusic() {
    const double barLength = 4 * Beat;
    // Eight bars of 2 s make 16 s, or 352800 samples.
    Buffer b(Bars * barLength, true);
    for (int bar = 0; bar < Bars; ++bar) {
        addDrums(b, bar * barLength);
        addBassAndChords(b, bar * barLength, Progression[bar % 4]);
    }
    const Envelope pluck = env(0.004, 0.18, 0.35, 0.12);
    for (const MelodyNote& m : Melody) {
        const double start = m.beat * Beat;
        // Holding 85% of the written length separates repeated notes: one beat is held for 0.425 s
        // of its 0.5 s. The last note starts at 15.5 s and, with its 0.12 s release, ends at
        // 16.045 s, so 0.045 s of it lands on the start of the loop.
        const double held = m.beats * Beat * 0.85;
        b.add(note(start, held, m.semitone, 0.22, Wave::Triangle, pluck));
        b.add(note(start, held, m.semitone + 12, 0.06, Wave::Sine, pluck));
    }
    // Must follow the last voice, since the scale depends on the loudest sum. There is no fadeOut
    // here, because it would leave a dip at the loop point.
    b.normalize(0.7f);
    return b.samples();
}

std::vector<float> MakeEffect(int index) {
    switch (index) {
        case 0: {  // close: a soft falling pop
            Buffer b(0.14);
            b.add(glide(0, 0.07, 820, 320, 0.8, Wave::Sine, env(0.002, 0.05, 0.5, 0.04)));
            // The same fall an octave lower, with half the frequencies at both ends, to give the
            // pop some body.
            b.add(glide(0, 0.07, 410, 160, 0.3, Wave::Triangle, env(0.002, 0.05, 0.5, 0.04)));
            b.normalize(0.75f);
            b.fadeOut(0.01);
            return b.samples();
        }
        case 1: {  // a coin arrives: two bright notes
            Buffer b(0.42);
            b.add(note(0, 0.05, 23, 0.4, Wave::Square, env(0.002, 0.03, 0.7, 0.02)));
            // Enters 5 ms after the first note is let go. Its own hold ends during the decay, at a
            // level of about 0.81, and the 0.25 s release carries it to 0.355 s, inside the 0.42 s
            // buffer.
            b.add(note(0.055, 0.05, 28, 0.4, Wave::Square, env(0.002, 0.15, 0.4, 0.25)));
            b.add(note(0.055, 0.05, 40, 0.12, Wave::Sine, env(0.002, 0.1, 0.3, 0.2)));
            b.normalize(0.7f);
            b.fadeOut(0.02);
            return b.samples();
        }
        case 2: {  // purchase: a till's ka-ching
            Buffer b(0.6);
            b.noise(0, 0.06, 0.5, 40, true);
            // With a sustain of 0 the bell has died away after 0.302 s, before the 0.32 s hold
            // ends, so the release adds nothing.
            const Envelope bell = env(0.002, 0.3, 0.0, 0.1);
            for (int semitone : {31, 36}) {
                Note n = note(0.06, 0.32, semitone, 0.35, Wave::Sine, bell);
                b.add(n);
                // The first add has already mixed the plain tone, so n can be changed and added
                // again as a quieter second voice.
                n.freq *= 2.76;  // the bell's inharmonic partial
                n.gain = 0.12;
                b.add(n);
            }
            b.normalize(0.7f);
            b.fadeOut(0.03);
            return b.samples();
        }
        case 3: {  // a panel opens: a quick rising whoosh
            Buffer b(0.3);
            b.noise(0, 0.24, 0.9, 7, false);
            b.add(glide(0, 0.18, 300, 700, 0.25, Wave::Sine, env(0.06, 0.1, 0.5, 0.05)));
            b.normalize(0.6f);
            b.fadeOut(0.03);
            return b.samples();
        }
        case 4: {  // unlock or a building level: a rising chime
            Buffer b(0.95);
            const Envelope chime = env(0.002, 0.35, 0.25, 0.3);
            const int arpeggio[] = {12, 16, 19, 24};
            for (int i = 0; i < 4; ++i) {
                b.add(note(0.08 * i, 0.12, arpeggio[i], 0.3, Wave::Sine, chime));
                b.add(note(0.08 * i, 0.12, arpeggio[i] + 12, 0.1, Wave::Triangle, chime));
            }
            // The sparkle starts at 0.24 s, together with the fourth and highest note (0.08 * 3).
            b.noise(0.24, 0.4, 0.06, 6, true);
            b.normalize(0.7f);
            b.fadeOut(0.05);
            return b.samples();
        }
        case 5: {  // the level-up button: a click and a rising blip
            Buffer b(0.2);
            b.noise(0, 0.015, 0.3, 100, true);
            b.add(glide(0, 0.09, 660, 1320, 0.5, Wave::Sine, env(0.003, 0.06, 0.6, 0.05)));
            // Runs at one and a half times the main blip, a fifth above it; both rise by exactly
            // an octave.
            b.add(glide(0, 0.09, 990, 1980, 0.2, Wave::Triangle, env(0.003, 0.06, 0.6, 0.05)));
            b.normalize(0.7f);
            b.fadeOut(0.02);
            return b.samples();
        }
        case 6: {  // a level-up or a reward burst: a short fanfare
            Buffer b(1.25);
            const Envelope lead = env(0.004, 0.05, 0.7, 0.04);
            const int pickup[] = {7, 12, 16};
            // The last pickup note starts at 0.18 s and has faded by 0.29 s, just before the chord
            // enters at 0.3 s.
            for (int i = 0; i < 3; ++i) b.add(note(0.09 * i, 0.07, pickup[i], 0.3, Wave::Square, lead));
            const Envelope brass = env(0.02, 0.2, 0.7, 0.35);
            for (int semitone : {12, 16, 19, 24}) {
                Note n = note(0.3, 0.45, semitone, 0.16, Wave::Square, brass);
                n.vibrato = 0.004;
                b.add(n);
            }
            b.add(note(0.3, 0.45, -12, 0.35, Wave::Triangle, brass));
            b.noise(0.3, 0.6, 0.05, 4, true);
            b.normalize(0.75f);
            b.fadeOut(0.05);
            return b.samples();
        }
        // An index outside 0 to 6 gives an empty vector, not an error.
        default:
            return {};
    }
}

std::vector<SoundFile> MakeAllSounds() {
    std::vector<SoundFile> files;
    files.push_back({MusicFile, EncodeImaWav(MakeMusic(), SampleRate)});
    // The same i picks the name and the recipe, so a new effect needs the array, the switch and
    // this bound changed together.
    for (int i = 0; i < 7; ++i) files.push_back({EffectFiles[i], EncodePcmWav(MakeEffect(i), SampleRate)});
    return files;
}

}  // namespace soundsynth
