/*
 * Chooses after a level-up between the rating prompt, an interstitial and nothing, with the stored
 * ShowRate setting marking the prompt as used.
 */
#include "game/model/AdvertPacing.h"

#include "engine/sdk/RatingPrompt.h"
#include "engine/storage/Settings.h"
#include "game/services/AdsController.h"

void AdvertPacing::AfterLevelUp(int gameLevel, int showRateLevel) {
    if (gameLevel >= showRateLevel && engine::Settings::getInt("ShowRate") == 0) {
        // The rating prompt takes this level-up's place: no interstitial with it.
        engine::RatingPrompt::show();
        engine::Settings::setInt("ShowRate", 1);
        return;
    }
    if (InterstitialDue(gameLevel)) AdsController::ShowInsert();
}

bool AdvertPacing::InterstitialDue(std::int64_t gameLevel) {
    if (gameLevel == interStart) return true;
    // With start 7 and interval 2, levels 9 and 11 are due and 8 is not. An interval of 0 leaves
    // only the start level and never reaches the division.
    return gameLevel > interStart && interInterval > 0 && (gameLevel - interStart) % interInterval == 0;
}

void AdvertPacing::ResetStatics() {
    interStart = 7;
    interInterval = 2;
}
