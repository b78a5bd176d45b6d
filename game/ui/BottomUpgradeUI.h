#pragma once
// The strip at the bottom of the main screen: the everyday upgrades (service speed, price and
// building level) of the wash and the pumps, with two tabs that switch between the objects and
// move the camera there.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "game/framework/BigInteger.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class ObjectsClass;
class ObjectsSwitchBtnUI;
class StationClass;

class BottomUpgradeUI : public engine::Component {
public:
    static constexpr int MaxSpeed = 30;
    static constexpr int MaxPrice = 30;
    static constexpr int MaxUpgrade = 16;

    void start() override;
    void UpdateBottomText(const StationClass& station);
    void UpdateTutorial();
    void OnWashSwitch();
    void OnGasSwitch();
    void OnSpeedBtnBtnClick();
    void OnPriceBtnBtnClick();
    void OnUpgradeBtnBtnClick();

    template <typename T>
    using Pair = std::array<T*, 2>;
    Pair<engine::UiText> speedTexts{}, priceTexts{}, upgradeTexts{};
    Pair<engine::UiText> speedlevelTexts{}, pricelevelTexts{}, upgradelevelTexts{};
    Pair<engine::UiText> speedcostTexts{}, pricecostTexts{}, upgradecostTexts{};
    Pair<engine::UiButton> speedbtnBtns{}, pricebtnBtns{}, upgradebtnBtns{};
    Pair<engine::GameObject> speedMasks{}, priceMasks{}, upgradeMasks{};
    engine::GameObject* washObject = nullptr;
    engine::GameObject* gasObject = nullptr;
    engine::UiText* washText = nullptr;
    engine::UiText* gasText = nullptr;
    Pair<ObjectsSwitchBtnUI> objectSwitchBtns{};
    int selectObIndex = 0;

private:
    // What an object's level and cost texts were last written from: they change with a purchase,
    // while the strip is refreshed on every coin change, which only moves what can be bought.
    struct RowFigures {
        int station = -1;
        int speedLevel = 0, priceLevel = 0, sceneLevel = 0;
        std::string levelPrefix;
        BigInteger speedCost, priceCost, sceneCost;
    };

    void RefreshObject(const ObjectsClass& o);
    // Writes the level and cost texts of the object's rows unless they already show its figures.
    const RowFigures& RefreshFigures(const ObjectsClass& o);
    void LogPurchase(const char* row, int rank, const std::string& cost) const;
    ObjectsClass& Selected() const;

    std::array<RowFigures, 2> shown_{};
};
