/*
 * Mirrors the advert service frame by frame: update compares engine::Ads::playing() with the last
 * state it saw, opens or hides the break on a change, and redraws the ring and the seconds while
 * an advert runs. The buttons just pass the press to the service; the break closes once the
 * service stops playing. It is the Screen child that gets hidden, so the panel's own object can go
 * on polling.
 */
#include "game/ui/SponsorBreakPanel.h"

#include <cmath>

#include "engine/sdk/Ads.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/BigInteger.h"
#include "game/framework/StringClass.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/RewardOffer.h"

void SponsorBreakPanel::awake() {
    UIPanel::awake();
    engine::GameObject& root = gameObject();
    screen = root.find("Screen");
    card = root.find("Screen/Card");
    ringImg = ChildAt<engine::UiImage>(root, "Screen/Countdown/Ring");
    secondsText = ChildAt<engine::UiText>(root, "Screen/Countdown/Seconds");
    sponsoredText = ChildAt<engine::UiText>(root, "Screen/Tag/Text");
    taglineText = ChildAt<engine::UiText>(root, "Screen/Card/Tagline");
    captionText = ChildAt<engine::UiText>(root, "Screen/Caption/Text");
    rewardIcon = root.find("Screen/Caption/Reward");
    closeBtn = ChildAt<engine::UiButton>(root, "Screen/CloseBtn");
    cardBtn = ChildAt<engine::UiButton>(root, "Screen/Card");
    if (closeBtn) closeBtn->onClick.addListener([this] { OnCloseBtnClick(); });
    if (cardBtn) cardBtn->onClick.addListener([this] { OnCardClick(); });
    SetShown(screen, false);
}

void SponsorBreakPanel::Adapt() {
    if (sponsoredText) sponsoredText->setText(StringClass::Get(100));
    if (taglineText) taglineText->setText(StringClass::Get(103));
}

void SponsorBreakPanel::ShowStandalone() {
    Show();
    // Just noted here, because a video may not be ready yet; update starts it once RewardReady
    // answers true.
    previewPending_ = true;
}

void SponsorBreakPanel::Open() {
    const bool video = engine::Ads::playingKind() == engine::AdKind::RewardedVideo;
    if (captionText) captionText->setText(StringClass::Get(video ? 101 : 102));
    SetShown(rewardIcon, video);
    SetShown(screen, true);
    if (card) {
        card->transform().setLocalScale(glm::vec3(0.8f));
        engine::Tweens::scaleTo(card->transform(), glm::vec3(1.0f), 0.35f).setEase(engine::Ease::OutBack);
    }
}

void SponsorBreakPanel::update() {
    if (previewPending_ && AdDemoIOS::RewardReady()) {
        // Cleared before the video is asked for, so one preview asks once. The amount passed is 0.
        previewPending_ = false;
        AdsController::ShowVideo(VideoType::Coin, RewardOffer::NewSession(), BigInteger(0));
    }
    const bool playing = engine::Ads::playing();
    if (playing != open_) {
        open_ = playing;
        if (playing)
            Open();
        else
            SetShown(screen, false);
    }
    if (!playing) return;
    const double length = engine::Ads::playingLength();
    const double left = engine::Ads::remaining();
    // With 7.5 s left of 30 the ring is filled to 0.25 and the text, rounded up, says 8; a length
    // of 0 gives an empty ring instead of a division by zero.
    if (ringImg) ringImg->setFillAmount(length > 0.0 ? static_cast<float>(left / length) : 0.0f);
    if (secondsText) secondsText->setText(std::to_string(static_cast<int>(std::ceil(std::max(0.0, left)))));
}

void SponsorBreakPanel::OnCloseBtnClick() {
    engine::Ads::closePlaying();
}

void SponsorBreakPanel::OnCardClick() {
    engine::Ads::clickPlaying();
}
