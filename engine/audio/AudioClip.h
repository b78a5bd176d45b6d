#pragma once
// AudioClip: one sound read from a WAV file (16-bit PCM or 4-bit IMA ADPCM, mono or stereo). The
// clip keeps the file's bytes for the backend to decode and knows its own length, so playback
// time runs the same with and without a sound device.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Nothing (and the reason in `error`) when the file is missing or not a WAV file we play.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                 std::string* error = nullptr);
    static std::shared_ptr<const AudioClip> fromWav(std::string name, std::vector<std::uint8_t> bytes,
                                                    std::string* error = nullptr);

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames_) / sampleRate_); }
    const std::vector<std::uint8_t>& wavBytes() const { return bytes_; }
    // The samples, interleaved 16-bit, of every whole frame (PCM) or block (IMA ADPCM) the data
    // holds, the fact chunk aside, as the general WAV loader gives them. Empty for a block layout
    // this decoder does not take; the device's own loader then decodes the file.
    std::vector<std::int16_t> decodePcm16() const;

private:
    AudioClip() = default;

    std::string name_;
    std::uint64_t id_ = 0;
    int sampleRate_ = 1;
    int channels_ = 1;
    std::int64_t frames_ = 0;
    bool adpcm_ = false;
    int blockAlign_ = 0;
    int samplesPerBlock_ = 0;
    std::size_t dataOffset_ = 0;
    std::size_t dataBytes_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
