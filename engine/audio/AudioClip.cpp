/*
 * Turns WAV bytes into a clip that does not change afterwards: load() reads the whole file and
 * hands it to fromWav(), where parse() walks the chunks into a WavInfo and framesOf() works out
 * the length. The clip keeps the bytes with the offset and size of their sample data, and
 * decodePcm16() reads from there on demand. No clip is built unless parse() accepts the header, so
 * later code can divide by the block size and sample rate without checking for zero.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <fstream>

#include "engine/audio/ImaAdpcm.h"

namespace engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatImaAdpcm = 0x11;

// Built byte by byte, so the result does not depend on the machine's byte order or on the
// pointer's alignment.
std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct WavInfo {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t samplesPerBlock = 0;
    std::uint32_t factFrames = 0;
    bool hasFact = false;
    std::uint64_t dataBytes = 0;
    std::size_t dataOffset = 0;
    bool hasFmt = false;
    bool hasData = false;
};

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool parse(const std::vector<std::uint8_t>& b, WavInfo& info, std::string* error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail(error, "not a RIFF WAVE file");
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + at;
        const std::uint64_t size = read32(chunk + 4);
        const std::uint8_t* body = chunk + 8;
        const std::uint64_t left = b.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > left) return fail(error, "short fmt chunk");
            info.format = read16(body);
            info.channels = read16(body + 2);
            info.sampleRate = read32(body + 4);
            info.blockAlign = read16(body + 12);
            info.bitsPerSample = read16(body + 14);
            // The frames per block follow the 16 basic bytes and a two-byte extension size, hence
            // the need for 20. A shorter chunk leaves 0, which the check at the end turns down.
            if (info.format == FormatImaAdpcm && size >= 20) info.samplesPerBlock = read16(body + 18);
            info.hasFmt = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0 && size >= 4 && size <= left) {
            info.factFrames = read32(body);
            info.hasFact = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A size that runs past the end of the file is cut to what is there: 1000 declared
            // with 600 left gives 600. The walk ends here, so fmt and fact count only when they
            // come before the data.
            info.dataBytes = std::min<std::uint64_t>(size, left);
            info.dataOffset = at + 8;
            info.hasData = true;
            break;
        }
        // Chunks start at even offsets, so an odd body has a pad byte its size leaves out: a
        // 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!info.hasFmt || !info.hasData) return fail(error, "no fmt or data chunk");
    if (info.channels < 1 || info.channels > 2 || info.sampleRate < 1000 || info.sampleRate > 192000 ||
        info.blockAlign == 0)
        return fail(error, "unplayable channel count, rate or block size");
    if (info.format == FormatPcm && info.bitsPerSample == 16) return true;
    if (info.format == FormatImaAdpcm && info.bitsPerSample == 4 && info.samplesPerBlock > 0) return true;
    return fail(error, "only 16-bit PCM and IMA ADPCM are played");
}

// A cut last frame or block is not counted. For ADPCM the fact count can shorten the result but
// not lengthen it: 10 blocks of 505 frames make 5050, and a fact of 5000 gives 5000, leaving out
// the padding of the last block.
std::int64_t framesOf(const WavInfo& info) {
    if (info.format == FormatPcm) return static_cast<std::int64_t>(info.dataBytes / info.blockAlign);
    const std::uint64_t blocks = info.dataBytes / info.blockAlign;
    const std::int64_t whole = static_cast<std::int64_t>(blocks * info.samplesPerBlock);
    return info.hasFact ? std::min<std::int64_t>(whole, info.factFrames) : whole;
}

// Starts at 1, so no loaded clip has the id 0 of an unfilled one; atomic, so clips made on
// different threads get different ids.
std::atomic<std::uint64_t> nextId{1};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& file, std::string* error) {
    // Opened at the end so that tellg() gives the size; the read below has to seek back first.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size < 0 || !in.seekg(0) ||
        !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        if (error) *error = "cannot open " + file.string();
        return nullptr;
    }
    return fromWav(file.stem().string(), std::move(bytes), error);
}

std::shared_ptr<const AudioClip> AudioClip::fromWav(std::string name, std::vector<std::uint8_t> bytes,
                                                    std::string* error) {
    WavInfo info;
    if (!parse(bytes, info, error)) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->id_ = nextId++;
    clip->sampleRate_ = static_cast<int>(info.sampleRate);
    clip->channels_ = info.channels;
    clip->frames_ = framesOf(info);
    clip->adpcm_ = info.format == FormatImaAdpcm;
    clip->blockAlign_ = info.blockAlign;
    clip->samplesPerBlock_ = info.samplesPerBlock;
    clip->dataOffset_ = info.dataOffset;
    clip->dataBytes_ = static_cast<std::size_t>(info.dataBytes);
    // The data position is kept as an offset, not a pointer, so it still holds after the bytes
    // move into the clip.
    clip->bytes_ = std::move(bytes);
    return clip;
}

std::vector<std::int16_t> AudioClip::decodePcm16() const {
    std::vector<std::int16_t> samples;
    const std::span<const std::uint8_t> data(bytes_.data() + dataOffset_, dataBytes_);
    if (!adpcm_) {
        if (blockAlign_ != 2 * channels_) return samples;  // a header at odds with 16-bit samples
        const std::size_t frames = dataBytes_ / static_cast<std::size_t>(blockAlign_);
        samples.resize(frames * static_cast<std::size_t>(channels_));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(read16(data.data() + 2 * i));
        return samples;
    }
    // A block size the format's rule does not give, or a cut last block, are left to the loader.
    if (samplesPerBlock_ != imaAdpcmFramesPerBlock(blockAlign_, channels_) ||
        dataBytes_ % static_cast<std::size_t>(blockAlign_) != 0)
        return samples;
    // parse() requires a frame count above 0 for ADPCM, so matching it above also rules out the 0
    // that marks a bad layout, and this call cannot fail.
    decodeImaAdpcm(data, channels_, blockAlign_, samples);
    return samples;
}

}  // namespace engine
