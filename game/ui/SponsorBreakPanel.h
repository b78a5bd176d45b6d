#pragma once
// The advert as the player sees it: while the advert service plays a rewarded video or an
// interstitial, a full-screen sponsor break covers the game, its card animating and a ring
// counting the seconds down. Its close button ends the advert early (a rewarded video then pays
// nothing); a tap on the card counts as a click on the advert.
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

class SponsorBreakPanel : public UIPanel {
public:
    void awake() override;
    void update() override;
    void Adapt() override;
    // Plays a rewarded video of no reward as soon as one is ready, to look at the break.
    void ShowStandalone() override;
    // Follows the advert service: closing it hides nothing, the advert ends its break.
    void LHide() override {}

    void OnCloseBtnClick();
    void OnCardClick();

    engine::GameObject* screen = nullptr;
    engine::GameObject* card = nullptr;
    engine::UiImage* ringImg = nullptr;
    engine::UiText* secondsText = nullptr;
    engine::UiText* sponsoredText = nullptr;
    engine::UiText* taglineText = nullptr;
    engine::UiText* captionText = nullptr;
    engine::GameObject* rewardIcon = nullptr;
    engine::UiButton* closeBtn = nullptr;
    engine::UiButton* cardBtn = nullptr;

private:
    void Open();
    bool open_ = false;
    bool previewPending_ = false;
};
