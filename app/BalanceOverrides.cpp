/*
 * Turns a JSON text of designer values into a checked map and writes that map into the statics of
 * AdvertPacing. Load reads a file and leaves the checking to Parse, which gives up at the first
 * unknown section, unknown key or wrong value, so a caller gets a fully checked object or nothing.
 * Parsing changes no game state; that happens in Apply.
 */
#include "app/BalanceOverrides.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "game/model/AdvertPacing.h"

namespace {
// A new key also needs a branch in Apply, or it would be accepted and change nothing, and a place
// in the error text of Parse.
constexpr const char* RemoteKeys[] = {"int_start", "int_interval"};

bool knownRemoteKey(const std::string& key) {
    for (const char* k : RemoteKeys)
        if (key == k) return true;
    return false;
}

// An override file is a few lines: a shallow nesting limit keeps a hostile one from the stack.
constexpr int MaxDepth = 8;
bool shallow(const rapidjson::Value& v, int depth = 0) {
    // The document itself is depth 0, so a value at depth 8 passes and one at depth 9 fails.
    if (depth > MaxDepth) return false;
    if (v.IsObject())
        for (const auto& m : v.GetObject())
            if (!shallow(m.value, depth + 1)) return false;
    if (v.IsArray())
        for (const auto& e : v.GetArray())
            if (!shallow(e, depth + 1)) return false;
    return true;
}
}  // namespace

std::optional<BalanceOverrides> BalanceOverrides::Parse(const std::string& json, std::string& error) {
    rapidjson::Document d;
    // The iterative parser does not recurse, so deep nesting cannot use up the call stack before
    // shallow() gets to reject it.
    d.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (d.HasParseError()) {
        error = fmt::format("not JSON ({} at offset {})", rapidjson::GetParseError_En(d.GetParseError()),
                            d.GetErrorOffset());
        return std::nullopt;
    }
    if (!d.IsObject() || !shallow(d)) {
        error = "the overrides are one JSON object of sections";
        return std::nullopt;
    }
    BalanceOverrides o;
    for (const auto& section : d.GetObject()) {
        const std::string name = section.name.GetString();
        if (name != "remote_config") {
            error = fmt::format("unknown section \"{}\" (known: remote_config)", name);
            return std::nullopt;
        }
        if (!section.value.IsObject()) {
            error = "\"remote_config\" is an object of keys and values";
            return std::nullopt;
        }
        for (const auto& m : section.value.GetObject()) {
            const std::string key = m.name.GetString();
            if (!knownRemoteKey(key)) {
                error = fmt::format(
                    "unknown remote configuration key \"{}\" (known: int_start, int_interval)", key);
                return std::nullopt;
            }
            // Refuses 3.5, 3.0 and "3", as well as numbers beyond 64 signed bits.
            if (!m.value.IsInt64()) {
                error = fmt::format("remote configuration \"{}\" is a whole number", key);
                return std::nullopt;
            }
            // A key given twice keeps its last value.
            o.remoteConfig[key] = m.value.GetInt64();
        }
    }
    return o;
}

std::optional<BalanceOverrides> BalanceOverrides::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto o = Parse(text.str(), error);
    if (!o) error = fmt::format("{}: {}", file, error);
    return o;
}

void BalanceOverrides::Apply() const {
    // A key absent from the map leaves its static as it was.
    for (const auto& [key, value] : remoteConfig) {
        if (key == "int_start") AdvertPacing::interStart = value;
        if (key == "int_interval") AdvertPacing::interInterval = value;
    }
}
