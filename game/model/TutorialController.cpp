/*
 * Each new tutorial step goes to memory and stored settings together.
 */
#include "game/model/TutorialController.h"

#include "engine/storage/Settings.h"

void TutorialController::setTutorialIndex(int value) {
    _tutorialIndex = value;
    engine::Settings::setInt("tutorialIndex", value);
}
