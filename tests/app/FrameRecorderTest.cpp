// The recorder's frames: the scene's clear colour becomes transparent, the scene stays opaque.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/FrameRecorder.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/time/Time.h"

namespace fs = std::filesystem;

// The tolerance is two levels in each channel: 142,197,244 is off by exactly 2 from 140,199,242
// and becomes transparent, while 143 is off by 3 and stays. Pixels that stay also become opaque,
// as the alpha of 128 turning into 255 shows.
TEST(FrameRecorder, KeysTheClearColourWithinItsToleranceAndKeepsEveryOtherColour) {
    engine::Image picture(4, 1);
    const glm::u8vec4 key{140, 199, 242, 255};
    picture.setPixel(0, 0, key);
    picture.setPixel(1, 0, {142, 197, 244, 255});  // a rounding step either way
    picture.setPixel(2, 0, {143, 199, 242, 255});
    picture.setPixel(3, 0, {20, 180, 60, 128});
    FrameRecorder::ClearColourToAlpha(picture, key);
    EXPECT_EQ(picture.pixel(0, 0).a, 0);
    EXPECT_EQ(picture.pixel(1, 0).a, 0);
    EXPECT_EQ(picture.pixel(2, 0), (glm::u8vec4{143, 199, 242, 255}));
    EXPECT_EQ(picture.pixel(3, 0), (glm::u8vec4{20, 180, 60, 255}));
    // Channels are rounded, not cut: 0.78 * 255 is 198.9 and must give 199, or the key would be
    // one level off.
    EXPECT_EQ(FrameRecorder::ToBytes({0.55f, 0.78f, 0.95f, 1.0f}), (glm::u8vec4{140, 199, 242, 255}));
}

TEST(FrameRecorder, ARecordedFrameOfTheRendererIsTransparentWhereTheClearColourShows) {
    // Set before the window is created, since SDL reads it when video starts. The last argument 0
    // keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string reason;
    engine::Window::Options options;
    options.width = 160;
    options.height = 120;
    options.vsync = false;
    auto window = engine::Window::create(options, &reason);
    // No backend is tried without a window; whichever step fails, reason holds its message for the
    // skip.
    std::unique_ptr<engine::GlBackend> gl = window ? engine::GlBackend::create(&reason) : nullptr;
    if (!gl) GTEST_SKIP() << "no GL context: " << reason;
    engine::Time::reset();
    engine::Screen::setSize(window->width(), window->height());
    {
        engine::Scene scene;
        auto* camera = scene.createObject("cam")->addComponent<engine::Camera>();
        camera->transform().setPosition({0, 0, -10});
        camera->orthographicSize = 5.0f;
        camera->clearColor = {0.55f, 0.78f, 0.95f, 1.0f};
        engine::Mesh m;
        engine::MeshBuilder(m).box(glm::vec3(4.0f), glm::vec4(1.0f));
        auto material = std::make_shared<engine::Material>();
        material->color = {0.9f, 0.3f, 0.1f, 1.0f};
        // Without lighting the red stays near 0.9 * 255, about 230, which the check for more than
        // 200 relies on.
        material->unlit = true;
        scene.createObject("box")->addComponent<engine::MeshRenderer>(
            engine::MeshBuilder::share(std::move(m)), material);
        // RecordFrame is handed the renderer and not the scene, so the frame has to be drawn
        // first.
        gl->renderFrame(scene, nullptr);

        const fs::path dir = fs::temp_directory_path() / ("sudsville-rec-" + std::to_string(::getpid()));
        FrameRecorder recorder(dir);
        recorder.StartRecording();
        // The colour passed must be the one the camera cleared with, as it is the one made
        // transparent.
        ASSERT_TRUE(recorder.RecordFrame(*gl, camera->clearColor));
        recorder.StopRecording();
        const auto frame = engine::Image::loadPng(recorder.recordingFolder() / "frame-00001.png");
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->pixel(2, 2).a, 0) << "the clear colour in a corner";
        EXPECT_EQ(frame->pixel(frame->width() / 2, frame->height() / 2).a, 255) << "the box";
        EXPECT_GT(frame->pixel(frame->width() / 2, frame->height() / 2).r, 200);
        fs::remove_all(dir);
    }
    // The renderer goes while its window is still there.
    gl.reset();
    // The driver stays loaded to the end of the process (its own allocations are not ours).
    window.release();
}
