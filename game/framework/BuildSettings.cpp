/*
 * Reads settings.json from the resource folder and keeps the result for the process. Get fills the
 * cache through Parse when it is empty, and Reload empties it so that the next Get reads the file
 * again. Small lookup helpers turn a missing key or a wrong type into an empty string, zero or a
 * null value, so Parse needs no checks of its own for single settings.
 */
#include "game/framework/BuildSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <rapidjson/document.h>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace {
// An empty optional means not read yet; after a failed read it holds default settings and counts
// as read.
std::optional<BuildSettings>& cached() {
    static std::optional<BuildSettings> s;
    return s;
}

std::string text(const rapidjson::Value& obj, const char* name) {
    if (!obj.IsObject()) return {};
    auto it = obj.FindMember(name);
    return it != obj.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// The JSON type has to match: 0.5 written in quotes is a string and reads as 0.
double number(const rapidjson::Value& obj, const char* name) {
    if (!obj.IsObject()) return 0.0;
    auto it = obj.FindMember(name);
    return it != obj.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : 0.0;
}

// The fallback is static so that it can be returned by reference. A null value is not an object,
// so text and number called on a missing section give their empty results.
const rapidjson::Value& member(const rapidjson::Value& obj, const char* name) {
    static const rapidjson::Value none;
    if (!obj.IsObject()) return none;
    auto it = obj.FindMember(name);
    return it != obj.MemberEnd() ? it->value : none;
}
}  // namespace

BuildSettings BuildSettings::Parse(const std::string& json) {
    BuildSettings s;
    rapidjson::Document d;
    d.Parse(json.c_str());
    // An array or a bare number parses without error, hence the second test.
    if (d.HasParseError() || !d.IsObject()) {
        engine::Log::error("build settings are not a JSON object; every setting reads as empty");
        return s;
    }
    s.packageIdentifier = text(d, "packageIdentifier");
    s.initialLevelSessionId = text(d, "initialLevelSessionId");
    const auto& attribution = member(d, "attribution");
    s.attributionDeveloperKey = text(attribution, "developerKey");
    s.attributionCallbackObject = text(attribution, "callbackObject");
    const auto& ads = member(d, "adverts");
    s.advertApiToken = text(ads, "apiToken");
    s.advertAppKey = text(ads, "appKey");
    s.rewardVideoPlacement = text(ads, "rewardVideoPlacement");
    s.interstitialPlacement = text(ads, "interstitialPlacement");
    s.bannerPlacement = text(ads, "bannerPlacement");
    s.nativePlacement = text(ads, "nativePlacement");
    const auto& service = member(d, "advertService");
    s.advertFill = text(service, "fill");
    s.advertLoadSeconds = number(service, "loadSeconds");
    s.advertFlakyFailureRate = number(service, "flakyFailureRate");
    s.advertVideoSeconds = number(service, "videoSeconds");
    s.advertInterstitialSeconds = number(service, "interstitialSeconds");
    return s;
}

const BuildSettings& BuildSettings::Get() {
    // A failed read is cached too, so the error is logged once and a file that appears later goes
    // unseen until Reload.
    if (!cached()) {
        const auto file = engine::Paths::resourceDir() / "settings.json";
        std::ifstream in(file);
        if (!in) {
            engine::Log::error("build settings {} cannot be read", file.string());
            cached() = BuildSettings{};
        } else {
            std::stringstream buffer;
            buffer << in.rdbuf();
            cached() = Parse(buffer.str());
        }
    }
    return *cached();
}

// Destroys the cached object, so a reference obtained from Get earlier must not be used
// afterwards.
void BuildSettings::Reload() {
    cached().reset();
}
