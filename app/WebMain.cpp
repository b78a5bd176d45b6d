// The game in the browser page. The page's loader (app/web/loader.js) passes the options (the save
// folder it mounted on IndexedDB, the language whose fonts it fetched) as arguments; the browser
// owns the loop and calls one frame per display refresh. The page also reads the run's report and
// where a button would be pressed, for its own checks and for the browser test.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/GameRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Paths.h"
#include "engine/platform/web/WebPage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiButton.h"
#include "game/content/BotHand.h"

namespace {
std::unique_ptr<GameRunner>& runner() {
    static std::unique_ptr<GameRunner> instance;
    return instance;
}

bool firstFrame = true;

void frame() {
    if (!runner()->WindowFrame()) {
        runner()->FlushSave();
        engine::web::persistSave();
        emscripten_cancel_main_loop();
        return;
    }
    if (firstFrame) {
        firstFrame = false;
        engine::web::firstFrameDrawn();
    }
}

std::string& reply() {
    static std::string text;
    return text;
}
}  // namespace

extern "C" {
// The run's report (as `--report` prints it) as JSON.
EMSCRIPTEN_KEEPALIVE const char* suds_report() {
    reply() = runner() ? runner()->ReportJson() : "{}";
    return reply().c_str();
}

// Where a player would press the button at this scene path, in CSS pixels from the top-left of
// the canvas: {"x":..,"y":..}, or {} when it cannot be pressed now.
EMSCRIPTEN_KEEPALIVE const char* suds_press_point(const char* path) {
    reply() = "{}";
    engine::Scene* scene = runner() ? runner()->scene() : nullptr;
    engine::GameObject* object = scene ? scene->find(path) : nullptr;
    const auto* button = object ? object->getComponent<engine::UiButton>() : nullptr;
    glm::vec2 at;
    if (button && BotHand::PressPoint(*button, *scene, at)) {
        const double ratio = emscripten_get_device_pixel_ratio();
        reply() = fmt::format(R"({{"x":{:.1f},"y":{:.1f}}})", at.x / ratio,
                              (engine::Screen::height() - at.y) / ratio);
    }
    return reply().c_str();
}
}

int main(int argc, char** argv) {
    std::string error;
    const auto options = CommandLine::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "sudsville: %s\n", error.c_str());
        return 2;
    }
    // The loader puts the resources at the root of the page's file system.
    engine::Paths::setResourceDir("/resources");
    runner() = std::make_unique<GameRunner>(*options);
    if (!runner()->StartWindow()) {
        engine::web::startFailed();
        return 1;
    }
    engine::web::onHidden([] { runner()->FlushSave(); });
    emscripten_set_main_loop(frame, 0, true);
    return 0;
}
