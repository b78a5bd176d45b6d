#pragma once
// Process-wide access to the store the game runs on. The game reads and writes its stored state
// from many places at the moment things change; the application installs one store at start,
// tests install a fresh in-memory one.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class Settings {
public:
    // The store stays owned by the caller. Until a store is installed, an in-memory one serves.
    static void install(KeyValueStore* store);
    static KeyValueStore& store();

    static bool hasKey(std::string_view key) { return store().has(key); }
    static std::int32_t getInt(std::string_view key, std::int32_t def = 0) {
        return store().getInt(key, def);
    }
    static float getFloat(std::string_view key, float def = 0.0f) { return store().getFloat(key, def); }
    static std::string getString(std::string_view key, std::string_view def = {}) {
        return store().getText(key, def);
    }
    static void setInt(std::string_view key, std::int32_t v) { store().setInt(key, v); }
    static void setFloat(std::string_view key, float v) { store().setFloat(key, v); }
    static void setString(std::string_view key, std::string_view v) { store().setText(key, v); }
};

}  // namespace engine
