#pragma once
// The browser page around the game (the web build only). The page's loader (app/web/loader.js)
// mounts the save folder on IndexedDB before the game starts; the game commits its store into
// that folder, and the page copies the folder to IndexedDB every few seconds and whenever it is
// hidden. A phone may end a hidden page without another word, so hiding commits at once.
#include <functional>
#include <string>

namespace engine::web {

// Calls `commit` when the page is hidden or being left, then copies the save to IndexedDB.
void onHidden(std::function<void()> commit);
// Copies the save folder to IndexedDB now, in the background.
void persistSave();
// Tells the page the first frame is on screen (the loader takes its curtain away).
void firstFrameDrawn();
// Tells the page the game could not start (the loader says so on its curtain).
void startFailed();

}  // namespace engine::web
