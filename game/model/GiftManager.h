#pragma once
// The free-gift countdown: a wall-clock countdown whose length grows with each gift claimed
// (30 min, 30 min, 2 h, 4 h, then 8 h); it shows the time left or "READY!". The claim only
// restarts the countdown and signals; what the gift holds is up to its listeners.
#include <vector>

#include "game/framework/Action.h"
#include "game/framework/LBehaviour.h"

namespace engine {
class TweenAnimation;
class UiText;
}  // namespace engine

class GiftManager : public GoController {
public:
    static constexpr const char* ReadyText = "READY!";
    // More gifts than anyone claims in a lifetime; the count stops there.
    static constexpr int MaxClaims = 1'000'000;

    void Init() override;
    void OnGiftBtnClick();

    // The countdown length for the number of gifts claimed so far.
    int CountDownSeconds(int claimed);
    // The text the first timer shows for a number of seconds left.
    std::string TimeText(double remainingSeconds) const;
    double RemainingSeconds() const;

    std::vector<engine::UiText*> timerTxts;
    engine::TweenAnimation* giftAnimation = nullptr;
    bool showHour = false;
    bool isGiftReady = false;
    int currentTargetSeconds = 0;

    static inline Action<> OnCountDownCompleteEvent;
    static inline Action<> OnGiftBtnClickEvent;

    static void ResetStatics() {
        OnCountDownCompleteEvent.clear();
        OnGiftBtnClickEvent.clear();
    }

private:
    engine::Routine CountDown();
    void ShowReady();
    void ShowText(const std::string& text);
};
