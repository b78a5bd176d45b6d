#pragma once
// Settings of the build, chosen by whoever deploys the game (resources/settings.json): the package
// identifier, the first level session id, the attribution key and callback object, the advert
// credentials and placements, and how the local advert service behaves (whether its loads fill,
// how often they fail, how long loads and adverts take). Missing values read as empty (or zero).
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
    std::string advertFill;  // "always", "never" or "flaky"
    double advertLoadSeconds = 0.0;
    double advertFlakyFailureRate = 0.0;
    double advertVideoSeconds = 0.0;
    double advertInterstitialSeconds = 0.0;

    // Read once from the resource folder (a fresh read after Reload, for tests).
    static const BuildSettings& Get();
    static void Reload();
    static BuildSettings Parse(const std::string& json);
};
