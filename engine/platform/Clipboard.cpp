/*
 * Passes text to and from the system clipboard through SDL, whose returned copy has to be released
 * with SDL_free.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {

bool Clipboard::setText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Clipboard::text() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return {};
    char* raw = SDL_GetClipboardText();
    std::string out = raw ? raw : "";
    SDL_free(raw);
    return out;
}

}  // namespace engine
