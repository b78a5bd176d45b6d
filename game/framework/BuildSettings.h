#pragma once
// Settings of the build, chosen by whoever deploys the game (resources/settings.json): the package
// identifier, the first level session id, the attribution key and callback object, the advert
// credentials and placements. Missing values read as empty.
#include <string>

struct BuildSettings {
    std::string packageIdentifier;
    std::string initialLevelSessionId;
    std::string attributionDeveloperKey;
    std::string attributionCallbackObject;
    std::string advertApiToken;
    std::string advertAppKey;
    std::string rewardVideoPlacement;
    std::string interstitialPlacement;
    std::string bannerPlacement;
    std::string nativePlacement;

    // Read once from the resource folder (a fresh read after Reload, for tests).
    static const BuildSettings& Get();
    static void Reload();
    static BuildSettings Parse(const std::string& json);
};
