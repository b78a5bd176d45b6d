/*
 * Turns notes and noise bursts into samples by adding them into one float buffer. Buffer::add and
 * Buffer::noise compute a voice sample by sample and pass each value to mix, which alone decides
 * whether an index wraps, is dropped or is summed. Sums may exceed 1 while voices are added, so
 * normalize comes after the last voice, and fadeOut then shapes the tail.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {
namespace {
constexpr double Pi = 3.14159265358979323846;

double waveAt(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2.0 * Pi * p);
        case Wave::Triangle:
            // Rises from -1 at p = 0 to 1 at p = 0.5 and falls back; the envelope's attack hides
            // the start away from zero.
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::Square:
            // A few odd harmonics: round, not harsh.
            return (std::sin(2 * Pi * p) + std::sin(6 * Pi * p) / 3 + std::sin(10 * Pi * p) / 5) * 0.8;
        case Wave::Saw:
            return (std::sin(2 * Pi * p) - std::sin(4 * Pi * p) / 2 + std::sin(6 * Pi * p) / 3 -
                    std::sin(8 * Pi * p) / 4) *
                   0.6;
    }
    return 0.0;
}
}  // namespace

double Envelope::at(double t, double held) const {
    if (t < 0.0) return 0.0;
    auto level = [&](double u) {
        // A zero attack or decay makes its test false, so neither is ever a divisor.
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return level(t);
    const double r = t - held;
    if (r >= release) return 0.0;
    // Starts from the level reached at the end of the hold, even in mid-attack or mid-decay, so an
    // early release does not jump.
    return level(held) * (1.0 - r / release);
}

Buffer::Buffer(double seconds, bool wraps)
    : s_(static_cast<std::size_t>(std::llround(seconds * SampleRate)), 0.0f), wraps_(wraps) {}

void Buffer::mix(std::int64_t index, double value) {
    const auto n = static_cast<std::int64_t>(s_.size());
    if (wraps_) index %= n;
    if (index < 0 || index >= n) return;
    s_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Buffer::add(const Note& note) {
    const double length = note.held + note.env.release;
    const auto first = static_cast<std::int64_t>(std::llround(note.start * SampleRate));
    const auto count = static_cast<std::int64_t>(std::ceil(length * SampleRate));
    double phase = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double f = note.freq;
        if (note.endFreq > 0.0) f += (note.endFreq - note.freq) * std::min(1.0, t / note.held);
        if (note.vibrato > 0.0) f *= 1.0 + note.vibrato * std::sin(2.0 * Pi * 5.5 * t);
        // Summing the phase step by step keeps the wave continuous while glide and vibrato change
        // f; f * t would jump.
        phase += f / SampleRate;
        mix(first + i, waveAt(note.wave, phase) * note.gain * note.env.at(t, note.held));
    }
}

void Buffer::noise(double start, double length, double gain, double decayPerSecond, bool bright) {
    const auto first = static_cast<std::int64_t>(std::llround(start * SampleRate));
    const auto count = static_cast<std::int64_t>(std::ceil(length * SampleRate));
    double low = 0.0, last = 0.0;
    for (std::int64_t i = 0; i < count; ++i) {
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits, mapped to the range from -1 up to just below 1. The state carries over
        // between calls, so successive bursts differ.
        const double white = static_cast<double>(noiseState_ >> 8) / 8388608.0 - 1.0;
        low += (white - low) * 0.25;
        // Bright noise keeps the highs (hats, sparkle); dark noise is the low-passed part (whoosh).
        const double v = bright ? white - last : low;
        last = white;
        const double t = static_cast<double>(i) / SampleRate;
        mix(first + i, v * gain * std::exp(-decayPerSecond * t));
    }
}

void Buffer::normalize(float peak) {
    float loudest = 0.0f;
    for (float v : s_) loudest = std::max(loudest, std::fabs(v));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0f) return;
    const float k = peak / loudest;
    for (float& v : s_) v *= k;
}

void Buffer::fadeOut(double seconds) {
    // Capped at the buffer size so the backward index stays in range. The last sample is
    // multiplied by 0.
    const auto n = std::min(s_.size(), static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < n; ++i)
        s_[s_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

double NoteFreq(int semitonesFromC4) {
    return 261.6255653005986 * std::pow(2.0, semitonesFromC4 / 12.0);
}

}  // namespace soundsynth
