#pragma once
// The offers that live on the main screen: the boost strip with its running-boost indicators, the
// coin bubble and its path, the gift button with its countdown, and the badges that show while the
// double-earnings and double-experience boosts run.
namespace engine {
class GameObject;
class TweenAnimation;
class UiButton;
class UiText;
}  // namespace engine

struct MainScreenRewards {
    engine::GameObject* earningEffect = nullptr;
    engine::GameObject* xpEffect = nullptr;
    engine::UiButton* giftButton = nullptr;
    engine::UiText* giftTimer = nullptr;
    engine::TweenAnimation* giftAnimation = nullptr;
};

void BuildBoostOffers(engine::GameObject& ui);
// Adds the gift button and the boost badges to the main screen's top bar.
MainScreenRewards BuildMainScreenRewards(engine::GameObject& ui);
