#pragma once
// The whole game with its reward panels, pressed at their buttons' screen positions: the video
// flow through the local advert service and its sponsor break, and the analytics it logs.
#include <string>

#include "game/framework/BigInteger.h"
#include "tests/game/support/GameFixture.h"

namespace engine {
class Component;
class UiButton;
}  // namespace engine
class GameingPanel;
class SponsorBreakPanel;

class RewardFixture : public GameFixture {
protected:
    void SetUp() override;

    GameingPanel& main();
    SponsorBreakPanel& sponsorBreak();
    // A player could press the button now (shown, enabled, on top at its centre).
    bool pressable(const engine::UiButton* button);
    // Taps the button's centre; fails the test when a player could not press it.
    void press(const engine::UiButton* button);
    // Runs until a rewarded video is loaded.
    void waitForVideo();
    // Runs the playing advert to its end and the reward that follows its close.
    void watchToTheEnd();
    // Fills the experience bar of the current level.
    void fillTheBar();
    void setCoins(const BigInteger& coins);
    int eventCount(const std::string& name) const;
    // The text value of the named parameter of the last event of that name ("" when none).
    std::string lastText(const std::string& event, const std::string& parameter) const;
};
