#pragma once
// Pictures of the window for the people who make the game: single screenshots and recordings,
// written under the data folder's Screenshots/. A recording is a numbered PNG sequence (one file
// a frame, played at a fixed 60 frames a second of game time) whose background is transparent:
// every pixel of the scene's clear colour becomes alpha 0, for trailers cut over other pictures.
#include <cstdint>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Image;
class RenderBackend;
}  // namespace engine

class FrameRecorder {
public:
    // Channels may differ by this much from the clear colour and still count as background
    // (the read-back of a cleared screen can round a step either way).
    static constexpr int KeyTolerance = 2;

    explicit FrameRecorder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Writes the screen as last drawn to Screenshots/shot-<time>.png; the file, or empty.
    std::filesystem::path Screenshot(engine::RenderBackend& renderer);
    void StartRecording();
    void StopRecording();
    bool recording() const { return recording_; }
    // Writes the next frame of the recording, keyed on `clearColour` (the main camera's).
    bool RecordFrame(engine::RenderBackend& renderer, const glm::vec4& clearColour);
    int framesRecorded() const { return frame_; }
    const std::filesystem::path& recordingFolder() const { return take_; }

    // Makes every pixel within KeyTolerance of `key` transparent; the others keep their colour
    // and become fully opaque.
    static void ClearColourToAlpha(engine::Image& picture, glm::u8vec4 key);
    static glm::u8vec4 ToBytes(const glm::vec4& colour);

private:
    static std::string Stamp();

    std::filesystem::path folder_;
    std::filesystem::path take_;
    bool recording_ = false;
    int frame_ = 0;
};
