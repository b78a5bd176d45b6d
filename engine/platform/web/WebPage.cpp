/*
 * Ties the game's save to the life of its browser page: when the page is hidden or about to be
 * left, the registered commit runs and the save is then copied out.
 */
#include "engine/platform/web/WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace engine::web {
namespace {
std::function<void()>& hiddenHandler() {
    static std::function<void()> handler;
    return handler;
}

// The commit runs first so that the copy already contains what it has just written; without a
// handler only the copy is made.
void commitAndPersist() {
    if (hiddenHandler()) hiddenHandler()();
    persistSave();
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (event->hidden) commitAndPersist();
    return EM_FALSE;
}

const char* pageLeaving(int, const void*, void*) {
    commitAndPersist();
    return nullptr;  // no question to the player
}
}  // namespace

// Keeps one handler: a second call replaces the first.
void onHidden(std::function<void()> commit) {
    hiddenHandler() = std::move(commit);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    emscripten_set_beforeunload_callback(nullptr, pageLeaving);
}

void persistSave() {
    EM_ASM({
        if (Module.sudsPersist) Module.sudsPersist();
    });
}

void firstFrameDrawn() {
    EM_ASM({
        if (Module.sudsFirstFrame) Module.sudsFirstFrame();
    });
}

void startFailed() {
    EM_ASM({
        if (Module.sudsStartFailed) Module.sudsStartFailed();
    });
}

}  // namespace engine::web
