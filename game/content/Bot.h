#pragma once
// A sensible player for headless runs and balancing: plays the tutorial of a new game as it
// leads, levels up when the bar is full, buys the
// cheapest useful upgrade it can afford, opens objects and stations as their levels come, and
// claims cars. It thinks four times a second of game time and acts like a player, with one
// gesture at a time through its hand (taps at the screen positions of buttons and scene objects);
// the few actions whose panels the game does not offer yet go through the operations those
// panels will call.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/content/BotHand.h"

class BottomUpgradeUI;
class StationClass;
namespace engine {
class UiButton;
}

class Bot : public engine::Component {
public:
    static constexpr double ThinkSeconds = 0.25;

    void start() override;
    void Think();

    int levelUps = 0;
    int purchases = 0;
    int claims = 0;

private:
    // Each returns true when it made a gesture (the hand then waits for it to play).
    bool PlayTutorial();
    bool TapPanelButton(const char* panel, const char* path);
    bool LevelUpWhenFull();
    bool OpenPumps(StationClass& station);
    bool BuyCheapestUpgrade(StationClass& station);
    void OpenCasino(StationClass& station);
    void EnterNewStation();
    void ClaimCars(StationClass& station);
    // Taps the bottom bar's button of object `objectsid` (0 wash, 1 pumps), turning to its tab first.
    bool TapBottomBar(BottomUpgradeUI& bar, int objectsid, const engine::UiButton* button);

    std::unique_ptr<BotHand> hand_;
    static constexpr double CarTapSeconds = 2.5;
    double nextCarTap_ = 0.0;
};
