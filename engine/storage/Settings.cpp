/*
 * Keeps the installed store in one pointer; store() falls back to a built-in in-memory one while
 * that pointer is null, so install(nullptr) uninstalls.
 */
#include "engine/storage/Settings.h"

namespace engine {
namespace {
KeyValueStore*& installedStore() {
    static KeyValueStore* store = nullptr;
    return store;
}

KeyValueStore& builtInStore() {
    static KeyValueStore store;
    return store;
}
}  // namespace

void Settings::install(KeyValueStore* store) {
    installedStore() = store;
}

KeyValueStore& Settings::store() {
    KeyValueStore* store = installedStore();
    return store ? *store : builtInStore();
}

}  // namespace engine
