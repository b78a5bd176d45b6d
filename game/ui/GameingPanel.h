#pragma once
// The main screen over the station: the coin balance, the level with its experience bar and the
// level-up button, the sound and haptics toggles, the side buttons, and the bottom upgrade bar.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class TweenAnimation;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class BottomUpgradeUI;
class StationClass;

class GameingPanel : public UIPanel {
public:
    void awake() override;
    void start() override;
    void Adapt() override;
    void onDestroy() override;

    void UpdateCoin(const std::string& text);
    void UpdateLevel(int level, float exp);
    void UpdateBottomText(const StationClass& station);
    void UpdateTutorial();
    void UpdateCountryIcon();
    void UpdateShake(bool on);
    void UpdateSound(float volume);

    void OnShakeBtnBtnClick();
    void OnSoundBtnBtnClick();
    void OnLevelUpBtnBtnClick();
    void OnCountryBtnClick();
    void OnBulidingBtnClick();
    void OnDailyBtnClick();
    void OnCarManagerBtnClick();
    void OnSettingBtnClick();

    // Children found by path when the panel is created.
    engine::UiImage* topImg = nullptr;
    engine::UiImage* shakebtnImg = nullptr;
    engine::UiButton* shakebtnBtn = nullptr;
    engine::UiImage* shakeonImg = nullptr;
    engine::UiImage* shakeoffImg = nullptr;
    engine::UiImage* soundbtnImg = nullptr;
    engine::UiButton* soundbtnBtn = nullptr;
    engine::UiImage* soundonImg = nullptr;
    engine::UiImage* soundoffImg = nullptr;
    engine::UiImage* levelupbtnImg = nullptr;
    engine::UiButton* levelupbtnBtn = nullptr;
    engine::UiText* leveluptextText = nullptr;
    engine::UiImage* upiconImg = nullptr;
    engine::UiImage* coiniconImg = nullptr;
    engine::UiText* cointextText = nullptr;
    engine::RectTransform* bottomRect = nullptr;
    BottomUpgradeUI* bottomui = nullptr;
    engine::UiText* levelText = nullptr;
    engine::UiImage* levelProgress = nullptr;

    // Set when the screen is built.
    engine::UiImage* buildingBtnImg = nullptr;
    engine::UiImage* countryBtnImg = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> countryIcons;
    engine::GameObject* conutryEffect = nullptr;
    engine::GameObject* buildingEffect = nullptr;
    engine::GameObject* carmanagerBtn = nullptr;
    engine::GameObject* dailyBtn = nullptr;
    engine::GameObject* settingBtn = nullptr;
    // The free gift, offered with the other side buttons once the tutorial is over.
    engine::GameObject* giftBtn = nullptr;
    engine::TweenAnimation* carAnimation = nullptr;
    engine::GameObject* carAnimationSpark = nullptr;

    // The screen ratio above which the top bar grows (tall phones), and its heights.
    static constexpr float TallRatio = 2.0f;
    static constexpr float TopBar = 130.0f;
    static constexpr float TallTopBar = 170.0f;

private:
    void GetCompontent();
    void FitTallScreens();
    // A side button is offered only once its panel is in the game.
    static bool PanelExists(const char* className);
    void LogButton(const char* name) const;
    void CelebrateLevelUp();

    int coinListener_ = 0, bottomListener_ = 0, levelListener_ = 0, shakeListener_ = 0;
    int shownLevel_ = 0;  // the level of the last broadcast
};
