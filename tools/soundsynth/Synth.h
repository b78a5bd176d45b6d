#pragma once
// A small additive synthesiser: voices are written into a buffer of mono samples at one rate.
// Everything is computed from the recipe alone (the noise too), so the same program always makes
// the same files.
#include <cstdint>
#include <vector>

namespace soundsynth {

constexpr int SampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

// Attack, decay to the sustain level, and release after the held time; seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.6;
    double release = 0.1;
    double at(double t, double held) const;
};

struct Note {
    double start = 0.0;  // seconds
    double held = 0.2;   // seconds before the release begins
    double freq = 440.0;
    double endFreq = 0.0;  // a glide to this frequency over the held time; 0 keeps the pitch
    double gain = 0.5;
    Wave wave = Wave::Sine;
    Envelope env;
    double vibrato = 0.0;  // depth as a fraction of the frequency, at 5.5 Hz
};

class Buffer {
public:
    explicit Buffer(double seconds, bool wraps = false);
    // A note; past the end it wraps to the start when the buffer loops (music), else it is cut.
    void add(const Note& note);
    // A decaying burst of noise: bright (high-passed: hats, sparkle) or dark (low-passed: whoosh).
    void noise(double start, double length, double gain, double decayPerSecond, bool bright);
    // Scales the whole buffer so that its loudest sample is `peak`.
    void normalize(float peak);
    // A soft fade over the last `seconds`, so a one-shot stops without a click.
    void fadeOut(double seconds);
    const std::vector<float>& samples() const { return s_; }

private:
    void mix(std::int64_t index, double value);
    std::vector<float> s_;
    bool wraps_;
    std::uint32_t noiseState_ = 0x2545f491u;
};

// Frequency of a note: 0 is middle C (C4), 12 the C above.
double NoteFreq(int semitonesFromC4);

}  // namespace soundsynth
