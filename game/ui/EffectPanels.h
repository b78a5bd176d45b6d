#pragma once
// The interface side of the world effects: progress rings that follow a car during a fuel or
// casino stop, the reward burst, and the coins that fly to a target and pay in instalments.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/framework/BigInteger.h"
#include "game/model/GameHooks.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class RectTransform;
class UiImage;
}  // namespace engine

class GasEffectUI : public engine::Component, public StopDisplay {
public:
    ENGINE_CLONEABLE(GasEffectUI)
    void awake() override;
    void lateUpdate() override;
    void Show(engine::GameObject* follow) override;
    void UpdateEffect(float remaining) override;
    void Hide() override;

    engine::RectTransform* recttrans = nullptr;
    engine::UiImage* image = nullptr;    // ring background
    engine::UiImage* fillImg = nullptr;  // radial fill
    engine::Ref<engine::GameObject> followWorldPos;

private:
    void Place();
    bool hiding_ = false;
};

// Rings of fuel stops; GamEffectUIPanel is the same for casino stops.
class GasEffectUIPanel : public UIPanel {
public:
    void awake() override;
    GasEffectUI* GetGasUI();

    engine::GameObject* uiTemplate = nullptr;
    std::vector<GasEffectUI*> effectlist;
};

class GamEffectUIPanel : public GasEffectUIPanel {};

class EarningEffect : public engine::Component {
public:
    ENGINE_CLONEABLE(EarningEffect)
};

// The reward burst: sound, success haptics and a burst at a point, with a fixed set of bursts.
class EarningEffectsPanel : public UIPanel {
public:
    void awake() override;
    void ShowEffect(const glm::vec2& uiPosition);
    void ShowEffect();

    std::vector<EarningEffect*> effects;
};

class CoinTween : public engine::Component {
public:
    void update() override;
    void Fly(const glm::vec3& start, const glm::vec3& control, const glm::vec3& target);

    float timer = 1.0f;
    glm::vec3 startPos{0.0f}, endPos{0.0f}, targetPos{0.0f};
    int index = 0;
    engine::UiImage* image = nullptr;
    std::function<void()> returnAction;

private:
    bool flying_ = false;
    void Arrive();
};

// Coins that fly from a point to a target along curves, paying `coin` in instalments as they land.
class CoinPool : public UIPanel {
public:
    void awake() override;
    void Show(const glm::vec3& pos, const glm::vec3& targetPos, const BigInteger& coin,
              std::function<void()> returnAction);
    void Report();

    std::vector<CoinTween*> coins;
    engine::GameObject* midTrans = nullptr;
    std::function<void()> returnAction;
    int completeCount = 0;
    BigInteger getcoin, timecoin, finalcoin;
};
