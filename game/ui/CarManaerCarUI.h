#pragma once
// One card of the car collection: the car's portrait, its income bonus, what it takes to collect
// it and how far the player has come, and its buttons: claim, purchase, start a 12-hour research,
// or a video that shortens a running research by two hours. The card redraws once a second,
// waiting while a video plays.
#include <any>
#include <memory>
#include <string>

#include "game/framework/LBehaviour.h"
#include "game/model/CarClass.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

class CarManaerCarUI : public LBehaviour {
public:
    static constexpr float RedrawSeconds = 1.0f;

    void awake() override;
    void onEnable() override;
    void update() override;

    // Shows a car: the first level car of a station (owned from the start) has no card.
    void UpdateInfo(const CarRef& shown);
    // Redraws the card from its car.
    void UpdateInfo();
    // A new video offer: the next check on the research page logs it.
    void ResetVideo();
    // A watched research video: two hours off the research, and a new offer.
    void VideoReturn();
    void OnClaimBtnClick();
    void OnVideoBtnClick();
    // The reward of a research video: the requesting card (the payload) applies it.
    static void GrantResearchVideo(const std::any& payload);
    // The bonus label: string 54, " + ", the car's income bonus as a whole percentage.
    static std::string BonusText(const CarClass& car);

    CarRef car;
    engine::UiText* require = nullptr;
    engine::UiText* progress = nullptr;
    engine::UiText* claimText = nullptr;
    engine::UiText* videoText = nullptr;
    engine::UiText* bufftext = nullptr;
    engine::UiImage* progressFill = nullptr;
    engine::UiButton* cliamBtn = nullptr;
    engine::UiButton* videoBtn = nullptr;
    engine::UiImage* unlockedImg = nullptr;
    engine::UiImage* carImage = nullptr;
    engine::RectTransform* carpos = nullptr;
    engine::GameObject* spark = nullptr;
    float timer = 0.0f;
    bool firstcheck = true;
    std::string sessionId;

    // The coin shown beside a coin car's price.
    engine::UiImage* requireCoinImg = nullptr;
    // Set when the card is built: the claim button's face while it only tells (researching, locked).
    std::shared_ptr<const engine::Sprite> claimGreySprite;

private:
    void ShowPortrait();
    // A coin car's price makes room for the coin in front of it.
    void ShowRequireCoin(bool on);
    void DrawLevelCar();
    void DrawResearchCar();
    // The owned mark in place of the buttons, or the claim button (alone or beside the video button).
    void ShowButtons(bool owned, bool video);
    void SetClaim(int stringId, bool greyed);
    void SetProgress(float fraction, const std::string& label);
    void CheckVideo();
    void LogOffer(const char* eventName, bool ready, int btnHide) const;
    void LogClaim(const char* name, int rank, const std::string* coinConsume) const;
    void CollectAndClose();

    std::shared_ptr<const engine::Sprite> claimSprite_;
    float requireLeft_ = 0.0f;
    float requireWidth_ = 0.0f;
};
