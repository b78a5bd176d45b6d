#pragma once
// Runs the game: opens the save, builds the scene and drives frames, headless (fixed frame time,
// as fast as the machine goes) or in the window; flushes the save on quit and focus loss.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/DeveloperKeys.h"
#include "app/GraphicsQuality.h"
#include "engine/render/DrawList2D.h"

namespace engine {
class GlBackend;
class KeyValueStore;
class Scene;
class Window;
}  // namespace engine

class GameRunner {
public:
    explicit GameRunner(CommandLine options);
    ~GameRunner();
    int Run();

    // The run's summary as one JSON object.
    std::string ReportJson() const;

    // The window's loop a frame at a time, for a host that owns the loop (the browser page):
    // StartWindow() sets up and opens the window; WindowFrame() plays and draws one frame and is
    // false once the window is closed or the seconds asked for have passed.
    bool StartWindow();
    bool WindowFrame();
    // Commits the save now (the page is hidden, and may not come back).
    void FlushSave();
    engine::Scene* scene() const { return scene_.get(); }

private:
    // 0, or the exit code of a run that cannot start.
    int SetUp();
    // False when a tool the options ask for cannot start.
    bool BuildScene();
    void TakeUpSaveReadLate();
    // The sound card and the haptics device of the window's game; silence where there is none.
    void OpenDevices();
    // False, with the list of panels on stderr, when --panel names no panel of the scene.
    bool KnowsPanelAsked() const;
    // The advert service as the settings file and --ads say; its random draws follow the seed.
    void ConfigureAdverts(unsigned long long seed) const;
    void RunHeadless();
    int RunWindow();
    int RunScreenshot();
    void Frame(double dt);
    // Draws the scene and the interface with the window's renderer.
    void Draw();
    bool OpenWindow();
    // The window's loop begins: the developer keys when asked for, the first frame's clock.
    void StartLoop();
    void ShutDown();

    CommandLine options_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::GlBackend> renderer_;
    std::unique_ptr<GraphicsQuality> quality_;
    engine::DrawList2D interface_;
    std::unique_ptr<DeveloperKeys> developerKeys_;  // the window with --dev
    double simSeconds_ = 0.0;
    std::int64_t frames_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
    std::chrono::steady_clock::time_point lastFrame_;
    double wallSeconds_ = 0.0;
    bool saved_ = true;  // everything of the run reached the save
    // The window's first frame: wall time from the start and resident memory once it is shown.
    double firstFrameMs_ = 0.0;
    long firstFrameKiB_ = 0;
    void NoteFirstFrame();
};
