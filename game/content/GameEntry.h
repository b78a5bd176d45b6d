#pragma once
// The entry object of the game scene: the framework's entry work, plus the frame rate, the camera
// size for wide screens, single touch, the advert and install-attribution start, and the
// "app_exit" event when the application quits.
#include "game/framework/GameEntryBase.h"

class GameEntry : public GameEntryBase {
public:
    void awake() override;
    void start() override;
    void onDestroy() override;

    void OnApplicationQuit();

protected:
    void OnSceneCreated() override;

private:
    int quitListener_ = 0;
};
