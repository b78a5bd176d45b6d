#include "app/GameRunner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/BalanceTimeline.h"
#include "app/SaveFiles.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/clock/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/platform/AndroidHapticsPlugin.h"
#include "engine/platform/ControllerRumble.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocalRemoteConfig.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/random/Random.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/reset/EngineReset.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "engine/time/MainThread.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"
#include "game/content/Bot.h"
#include "game/content/GameScene.h"
#include "game/content/dev/TestScenes.h"
#include "game/content/ui/UiArt.h"
#include "game/framework/BuildSettings.h"
#include "game/framework/DeveloperMode.h"
#include "game/framework/GoManager.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/ServedStats.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/ui/UIManager.h"

namespace {
constexpr double DefaultDt = 1.0 / 60.0;
// Frames enough for the portrait studios to take every car's picture, one a frame.
constexpr std::int64_t PortraitFrames = 45;

// Resident memory of the process in KiB (0 where the system does not tell).
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long value = 0;
            status >> value;
            return value;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// A game without --seed plays differently on every launch.
unsigned long long SystemSeed() {
    std::random_device device;
    return (static_cast<unsigned long long>(device()) << 32) ^ device();
}
}  // namespace

GameRunner::GameRunner(CommandLine options) : options_(std::move(options)) {}

GameRunner::~GameRunner() {
    ShutDown();
}

int GameRunner::SetUp() {
    wallStart_ = std::chrono::steady_clock::now();
    // Everything process-wide goes back to its start first, so that nothing set up below (the
    // seed above all) is undone by it.
    engine::resetEngineStatics();
    ResetGameStatics();
    if (!options_.dataDir.empty()) engine::Paths::setDataDir(options_.dataDir);
    const auto dataDir = engine::Paths::dataDir();
    const auto saveFile = dataDir / SaveFiles::FileName;
    // A second copy leaves everything of the first alone, its log file included.
    if (std::string holder; SaveFiles::HeldElsewhere(saveFile, holder))
        return SaveFiles::RefuseSecondCopy(dataDir, holder);
    engine::LogFile::install(dataDir);
    if (options_.headless) engine::Log::setStderrLevel(engine::LogLevel::Warning);
    const auto resources = engine::Paths::resourceDir();
    if (!engine::Paths::holdsResources(resources)) {
        engine::Log::error(
            "the game's resources are missing: {} holds no Xml/String.xml and settings.json "
            "(install the game with cmake --install, or run it from its build folder)",
            resources.string());
        return 1;
    }
    engine::Log::info("resources from {}", resources.string());

    const unsigned long long seed = options_.seed ? *options_.seed : SystemSeed();
    engine::Random::seedAll(seed);
    ConfigureAdverts(seed);
    if (!options_.lang.empty())
        engine::Device::setLanguageOverride(engine::Device::parseLanguage(options_.lang));
    if (options_.headless || !options_.screenshot.empty()) {
        // Headless runs play through days in seconds: the clock moves with game time.
        engine::Clock::setManual(options_.start.empty() ? engine::Clock::systemNow()
                                                        : *engine::DateTime::parse(options_.start));
    }
    // The scene lays itself out for the screen it will have (the window opens after it is built).
    engine::Screen::setSize(options_.width, options_.height);
    // A screenshot needs no display: without one, the window is drawn off screen.
    if (!options_.screenshot.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);

    store_ = engine::KeyValueStore::open(saveFile);
    if (store_->openReport().outcome == engine::StoreOpenOutcome::InUse)
        return SaveFiles::RefuseSecondCopy(dataDir, store_->openReport().reason);
    engine::Settings::install(store_.get());
    engine::Analytics::install(std::make_shared<engine::JsonLinesAnalytics>(dataDir / "analytics.jsonl"));

    engine::RemoteConfig::setSource(std::make_unique<engine::LocalRemoteConfig>(
        dataDir / "remote_config.json", dataDir / "remote_config.kept.json"));
    // Headless runs and screenshots play at their own pace: they stay silent and still.
    if (!options_.headless && options_.screenshot.empty()) OpenDevices();
    // The window keeps the interface art next to the save instead of drawing it every start.
    if (!options_.headless) {
        uiart::KeepOnDisk(dataDir / "interface-art.cache");
        engine::GlProgram::keepBinariesIn(dataDir / "gl-programs");
    }
    return BuildScene() ? 0 : 1;
}

bool GameRunner::BuildScene() {
    DeveloperMode::set(options_.dev);
    scene_ = std::make_unique<engine::Scene>();
    BuildNamedScene(*scene_, options_.scene);
    if (options_.bot) scene_->createObject("[Bot]")->addComponent<Bot>();
    return AttachBalanceTools(*scene_, options_);
}

void GameRunner::OpenDevices() {
    std::string error;
    if (auto sound = engine::SdlMixerBackend::create(&error))
        engine::Audio::install(std::move(sound));
    else
        engine::Log::info("no sound device ({}); the game plays silently", error);
#if defined(__ANDROID__)
    engine::Haptics::install(engine::CreateAndroidHapticsPlugin());
#else
    engine::Haptics::install(engine::ControllerRumble::create());
#endif
}

// The save could not be read at the start and can be now: the game built on the stand-in goes,
// and the player's own game starts again from the save.
void GameRunner::TakeUpSaveReadLate() {
    engine::Log::info("the save can be read again; the game goes on from it");
    scene_.reset();
    store_->adoptSave();
    ResetGameStatics();
    engine::Random::seedAll(options_.seed ? *options_.seed : SystemSeed());
    BuildScene();
}

void GameRunner::ConfigureAdverts(unsigned long long seed) const {
    const BuildSettings& s = BuildSettings::Get();
    engine::AdServiceSettings service;
    for (const auto& [value, field] : {std::pair{s.advertLoadSeconds, &service.loadSeconds},
                                       {s.advertFlakyFailureRate, &service.flakyFailureRate},
                                       {s.advertVideoSeconds, &service.videoSeconds},
                                       {s.advertInterstitialSeconds, &service.interstitialSeconds}})
        if (value > 0.0) *field = value;
    const std::string fill = options_.ads.empty() ? s.advertFill : options_.ads;
    if (!fill.empty() && !engine::AdServiceSettings::ParseFill(fill, service.fill))
        engine::Log::warning(
            "advert fill \"{}\" in the settings is not always, never or flaky; every load fills", fill);
    engine::Ads::configure(service);
    engine::Ads::seed(seed);
}

bool GameRunner::KnowsPanelAsked() const {
    if (options_.panel.empty() || UIManager::FindPanelNamed(options_.panel)) return true;
    std::string names;
    for (const std::string& name : UIManager::PanelNames()) names += " " + name;
    std::fprintf(stderr, "sudsville: there is no panel named %s; the panels are:%s\n", options_.panel.c_str(),
                 names.c_str());
    return false;
}

void GameRunner::Frame(double dt) {
    engine::Clock::advance(dt);
    scene_->frame(static_cast<float>(dt));
    if (developerKeys_) developerKeys_->AfterUpdate(*scene_);
    // The panel asked for opens once the scene has run its first frame, as a player's tap would.
    if (frames_ == 0 && !options_.panel.empty()) UIManager::OpenPanelNamed(options_.panel);
    store_->endFrame();
    if (store_->saveBecameReadable()) TakeUpSaveReadLate();
    engine::Input::beginFrame();
    simSeconds_ += dt;
    ++frames_;
}

void GameRunner::RunHeadless() {
    const double dt = options_.fixedDt ? *options_.fixedDt : DefaultDt;
    const double seconds = options_.seconds.value_or(60.0);
    // 64 bits: long is 32 in WebAssembly, and a long run at a small frame time passes 2^31 frames.
    const auto frames = static_cast<std::int64_t>(seconds / dt + 0.5);
    for (std::int64_t f = 0; f < frames; ++f) Frame(dt);
}

bool GameRunner::OpenWindow() {
    std::string error;
    engine::Window::Options wo;
    wo.width = options_.width;
    wo.height = options_.height;
    wo.vsync = options_.screenshot.empty();
    wo.samples = 0;  // the renderer multisamples off screen, so the quality can turn it off
    window_ = engine::Window::create(wo, &error);
    if (!window_) {
        engine::Log::error("the window cannot be opened: {}", error);
        return false;
    }
    // Screenshots show the game at its best; the window plays at the quality chosen for it.
    const auto asked = options_.screenshot.empty() ? GraphicsQuality::Parse(options_.quality)
                                                   : std::optional(GraphicsQuality::Level::High);
    quality_ = std::make_unique<GraphicsQuality>(asked.value_or(GraphicsQuality::Level::Auto));
    renderer_ = engine::GlBackend::create(quality_->options(), &error);
    if (!renderer_) {
        engine::Log::error("the renderer cannot start: {}", error);
        return false;
    }
    window_->onFocusLost = [this] { store_->flush(); };
    return true;
}

void GameRunner::Draw() {
    interface_.clear();
    for (engine::Canvas* canvas : engine::Canvas::canvasesOf(*scene_))
        engine::UiRenderer::build(*canvas, interface_);
    renderer_->renderFrame(*scene_, &interface_);
}

bool GameRunner::StartWindow() {
    if (SetUp() != 0 || !KnowsPanelAsked() || !OpenWindow()) return false;
    StartLoop();
    return true;
}

void GameRunner::StartLoop() {
    // A player's frames never wait for a file or a service; headless runs do, to stay repeatable.
    engine::MainThread::setWaitForBackground(false);
    if (options_.dev) developerKeys_ = std::make_unique<DeveloperKeys>(engine::Paths::dataDir());
    lastFrame_ = std::chrono::steady_clock::now();
}

bool GameRunner::WindowFrame() {
    if (!window_->pollEvents()) return false;
    const auto now = std::chrono::steady_clock::now();
    double dt = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    if (options_.fixedDt) dt = *options_.fixedDt;
    dt = std::clamp(dt, 0.0, 0.1);
    if (developerKeys_ && developerKeys_->recording()) dt = DeveloperKeys::RecordingFrameSeconds;
    Frame(dt);
    Draw();
    if (developerKeys_) developerKeys_->AfterDraw(*renderer_);
    window_->swap();
    if (frames_ == 1) NoteFirstFrame();
    const double frameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - now).count();
    if (quality_->FrameDrawn(frameMs)) renderer_->setOptions(quality_->options());
    return !options_.seconds || simSeconds_ < *options_.seconds;
}

void GameRunner::FlushSave() {
    if (store_) store_->flush();
}

int GameRunner::RunWindow() {
    if (!OpenWindow()) return 1;
    StartLoop();
    while (WindowFrame()) {
        // Without vertical sync the target frame rate keeps the loop from spinning.
        const int fps = engine::Application::targetFrameRate();
        if (fps > 0) {
            const auto frameEnd = lastFrame_ + std::chrono::duration<double>(1.0 / fps);
            if (std::chrono::steady_clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
        }
    }
    return 0;
}

// Plays at the fixed frame time up to the moment asked for, drawing the first frames (the car
// portraits are taken from drawn frames) and the last second (so effects are under way), and
// writes that frame.
int GameRunner::RunScreenshot() {
    if (!OpenWindow()) return 1;
    const double dt = options_.fixedDt ? *options_.fixedDt : DefaultDt;
    const double at = *options_.screenshotAt;
    const auto frames = std::max<std::int64_t>(1, static_cast<std::int64_t>(at / dt + 0.5));
    for (std::int64_t f = 0; f < frames; ++f) {
        window_->pollEvents();
        Frame(dt);
        if (f < PortraitFrames || f >= frames - static_cast<std::int64_t>(1.0 / dt)) Draw();
    }
    engine::Image picture;
    if (!renderer_->readScreen(picture) || !picture.savePng(options_.screenshot)) {
        engine::Log::error("the screenshot {} cannot be written", options_.screenshot);
        return 1;
    }
    engine::Log::info("screenshot of {:.1f} s written to {}", simSeconds_, options_.screenshot);
    return 0;
}

void GameRunner::ShutDown() {
    if (!scene_) return;
    engine::Application::notifyQuit();
    scene_.reset();
    // The last events (the quit's own) reach the file before the game ends.
    engine::Analytics::install(nullptr);
    engine::RemoteConfig::reset();
    renderer_.reset();
    window_.reset();
    engine::Audio::reset();
    engine::Haptics::install(nullptr);
    if (store_) saved_ = store_->flush() && store_->health().saveLoaded;
    wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
}

void GameRunner::NoteFirstFrame() {
    renderer_->finish();
    firstFrameMs_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
    firstFrameKiB_ = residentKiB();
}

int GameRunner::Run() {
    if (const int code = SetUp(); code != 0) return code;
    if (!KnowsPanelAsked()) return 2;
    int code = 0;
    if (options_.headless)
        RunHeadless();
    else if (!options_.screenshot.empty())
        code = RunScreenshot();
    else
        code = RunWindow();
    // The report reads the model, so it is made before the scene goes.
    std::string report;
    if (options_.report) {
        wallSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
        report = ReportJson();
    }
    ShutDown();
    if (options_.report) std::printf("%s\n", report.c_str());
    if (!saved_)
        return SaveFiles::ReportNotSaved(*store_, engine::Paths::dataDir() / SaveFiles::FileName, code);
    return code;
}

std::string GameRunner::ReportJson() const {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    w.StartObject();
    w.Key("sim_seconds");
    w.Double(simSeconds_);
    w.Key("frames");
    w.Int64(frames_);
    w.Key("wall_seconds");
    w.Double(wallSeconds_);
    const std::string coins = CoinManager::coin().ToString();
    w.Key("coins");
    w.String(coins.c_str());
    w.Key("level");
    w.Int(PlayerProgress::gameLevel);
    w.Key("exp");
    w.Int(PlayerProgress::exp);
    w.Key("station");
    w.Int(PlayerProgress::stationIndex);
    w.Key("served");
    w.StartArray();
    for (int s = 0; s < 4; ++s) {
        w.StartArray();
        for (int o = 0; o < 3; ++o) w.Int64(ServedStats::Served(s, o));
        w.EndArray();
    }
    w.EndArray();
    // Collected cars of each station's collection, and of all of them by kind (level, item-level,
    // coin, research).
    int kinds[4] = {0, 0, 0, 0};
    w.Key("cars_owned");
    w.StartArray();
    for (const auto& station : PlayerProgress::stations) {
        int owned = 0;
        if (station)
            for (const auto& car : station->carList)
                if (car && car->unlock) {
                    ++owned;
                    const int kind = static_cast<int>(car->state) - static_cast<int>(CarManagerState::Level);
                    if (kind >= 0 && kind < 4) ++kinds[kind];
                }
        w.Int(owned);
    }
    w.EndArray();
    w.Key("cars_owned_by_kind");
    w.StartArray();
    for (int k : kinds) w.Int(k);
    w.EndArray();
    // Cars on the road of the station shown, and how long the oldest has been there (the cars of
    // the other stations wait, paused with their scenery, until the player comes back).
    int cars = 0, stuck = 0;
    double oldest = 0.0;
    if (auto* generator = GoManager::FindController<CarGenerator>())
        for (const auto& row : generator->generatorList)
            for (const CarGeneratorChild* spawner : row)
                if (spawner)
                    for (const CarBehaviour* car : spawner->carList) {
                        if (!car->gameObject().activeInHierarchy()) continue;
                        const double age = engine::Time::time() - car->bornAt;
                        ++cars;
                        stuck += age > ServedStats::StuckSeconds;
                        oldest = std::max(oldest, age);
                    }
    w.Key("cars");
    w.Int(cars);
    w.Key("oldest_car_seconds");
    w.Double(oldest);
    w.Key("stuck");
    w.Int(stuck);
    // Rewarded videos watched to the end, the boosts they granted, and interstitials shown.
    w.Key("videos_watched");
    w.Int(AdsController::GrantedCount());
    int boosts = 0;
    for (const VideoType boost :
         {VideoType::DoubleEarning, VideoType::DoubleXP, VideoType::DoubleSpeed, VideoType::Vip})
        if (auto it = AdsController::granted.find(boost); it != AdsController::granted.end())
            boosts += it->second;
    w.Key("boosts");
    w.Int(boosts);
    w.Key("interstitials");
    w.Int(AdDemoIOS::interstitialsShown);
    if (firstFrameKiB_ > 0) {
        // The window's start, as the start-up benchmark reads it.
        w.Key("first_frame_ms");
        w.Double(firstFrameMs_);
        w.Key("first_frame_resident_kib");
        w.Int64(firstFrameKiB_);
        w.Key("quality");
        w.String(quality_ && quality_->level() == GraphicsQuality::Level::Low ? "low" : "high");
    }
    w.EndObject();
    return buffer.GetString();
}
