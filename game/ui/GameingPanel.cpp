/*
 * Runs the main screen's top bar, side buttons and bottom area. awake finds the widgets and
 * subscribes to coin, level, station, haptic and volume changes; from then on those notices drive
 * the display, and start fills in what depends on the current state. Presses change the state
 * through the managers or open other panels. The tutorial step steers much of it: it decides which
 * buttons show, a full level bar moves it from 0 to 1, and the level-up press takes it from 1 to 2
 * and, when no reward hook is filled, on to 3.
 */
#include "game/ui/GameingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameAnalytics.h"
#include "game/model/GameFlow.h"
#include "game/model/GameHooks.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/AddGoldTween.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTweens.h"

using engine::GameObject;

namespace {
// Gives null when the path or the component is missing, so the users of these pointers check them.
template <typename T>
T* at(GameObject& root, const char* path) {
    GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}
template <typename C>
void show(C* c, bool on) {
    if (c) c->gameObject().setActive(on);
}
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
// The point is the centre of the widget's screen rectangle, whatever its pivot; a missing widget
// gives (0, 0).
glm::vec2 uiPositionOf(const engine::Component* c) {
    auto* rect = c ? c->gameObject().getComponent<engine::RectTransform>() : nullptr;
    return rect ? PellKit::ScreenToUgui(rect->screenRect().center()) : glm::vec2(0.0f);
}
}  // namespace

void GameingPanel::awake() {
    UIPanel::awake();
    GetCompontent();
}

void GameingPanel::GetCompontent() {
    GameObject& root = gameObject();
    topImg = at<engine::UiImage>(root, "Top");
    shakebtnImg = at<engine::UiImage>(root, "Top/ShakeBtn");
    shakebtnBtn = at<engine::UiButton>(root, "Top/ShakeBtn");
    shakeonImg = at<engine::UiImage>(root, "Top/ShakeBtn/ShakeOn");
    shakeoffImg = at<engine::UiImage>(root, "Top/ShakeBtn/ShakeOff");
    soundbtnImg = at<engine::UiImage>(root, "Top/SoundBtn");
    soundbtnBtn = at<engine::UiButton>(root, "Top/SoundBtn");
    soundonImg = at<engine::UiImage>(root, "Top/SoundBtn/SoundOn");
    soundoffImg = at<engine::UiImage>(root, "Top/SoundBtn/SoundOff");
    levelupbtnImg = at<engine::UiImage>(root, "Top/LevelUpBtn");
    levelupbtnBtn = at<engine::UiButton>(root, "Top/LevelUpBtn");
    leveluptextText = at<engine::UiText>(root, "Top/LevelUpBtn/LevelUpText");
    upiconImg = at<engine::UiImage>(root, "Top/LevelUpBtn/UpIcon");
    coiniconImg = at<engine::UiImage>(root, "Top/CoinIcon");
    cointextText = at<engine::UiText>(root, "Top/CoinIcon/CoinText");
    bottomRect = at<engine::RectTransform>(root, "Bottom");
    bottomui = at<BottomUpgradeUI>(root, "Bottom");
    levelText = at<engine::UiText>(root, "Top/LevelText");
    levelProgress = at<engine::UiImage>(root, "Top/LevelText/FillBack/Progress");
    if (shakebtnBtn) shakebtnBtn->onClick.addListener([this] { OnShakeBtnBtnClick(); });
    if (soundbtnBtn) soundbtnBtn->onClick.addListener([this] { OnSoundBtnBtnClick(); });
    if (levelupbtnBtn) levelupbtnBtn->onClick.addListener([this] { OnLevelUpBtnBtnClick(); });

    shakeListener_ = HapticController::BindEvent([this](bool on) { UpdateShake(on); });
    FitTallScreens();
    coinListener_ = CoinManager::UpdateCoin.add([this](const std::string& t) { UpdateCoin(t); });
    bottomListener_ =
        PlayerProgress::UpdateBottom.add([this](const StationClass& s) { UpdateBottomText(s); });
    levelListener_ = PlayerProgress::UpdateLevel.add([this](int l, float e) { UpdateLevel(l, e); });
    SFXManager::UpdateVolume.set([this](float v) { UpdateSound(v); });
}

void GameingPanel::FitTallScreens() {
    // Screens up to and including TallRatio keep their layout. Subtracting from y moves the
    // buttons down by 70, and each call would move them again, so this runs once, from awake.
    if (PellKit::Ratio() <= TallRatio) return;
    if (auto* top = topImg ? topImg->gameObject().getComponent<engine::RectTransform>() : nullptr)
        top->setSizeDelta({top->sizeDelta().x, TallTopBar});
    for (engine::UiImage* button : {countryBtnImg, buildingBtnImg})
        if (auto* r = button ? button->gameObject().getComponent<engine::RectTransform>() : nullptr)
            r->setAnchoredPosition(r->anchoredPosition() - glm::vec2(0.0f, 70.0f));
}

void GameingPanel::onDestroy() {
    // These callbacks capture this panel, so their ids are handed back before it goes.
    CoinManager::UpdateCoin.remove(coinListener_);
    PlayerProgress::UpdateBottom.remove(bottomListener_);
    PlayerProgress::UpdateLevel.remove(levelListener_);
    HapticController::UnBindEvent(shakeListener_);
}

void GameingPanel::start() {
    GetCompontents();
    Init();
    UpdateTutorial();
    UpdateSound(SFXManager::Volume());
    for (GameObject* b : {carmanagerBtn, dailyBtn}) {
        if (!b) continue;
        // The buttons start at size zero, wait 1.5 s and spring out in 0.4 s, so they are full
        // size after 1.9 s.
        b->transform().setLocalScale(glm::vec3(0.0f));
        engine::Tweens::scaleTo(b->transform(), glm::vec3(1.0f), 0.4f)
            .setEase(engine::Ease::OutBack)
            .setDelay(1.5f);
    }
}

void GameingPanel::Adapt() {
    if (leveluptextText) leveluptextText->setText(StringClass::Get(17));
}

void GameingPanel::UpdateCoin(const std::string& text) {
    if (cointextText) cointextText->setText(text);
}

void GameingPanel::UpdateLevel(int level, float exp) {
    // A gain counts only against a level already shown: with shownLevel_ at 0, a first report of
    // 12 just sets the label, and 13 after it celebrates.
    const bool levelledUp = shownLevel_ > 0 && level > shownLevel_;
    shownLevel_ = level;
    show(levelupbtnBtn, false);
    show(levelText, false);
    // exp is the filled share of the bar, 0.4 filling it to 0.4; from 1 on the level-up button
    // takes the label's place until a lower share is reported.
    if (exp < 1.0f) {
        show(levelText, true);
        if (levelText) levelText->setText(StringClass::Get(5) + " " + std::to_string(level));
        if (levelledUp) CelebrateLevelUp();
        if (levelProgress) UiTweens::Fill(*levelProgress, exp, 0.3f);
        return;
    }
    show(levelupbtnBtn, true);
    // The step leaves 0 here, so later full reports don't place the finger again.
    if (TutorialController::tutorialIndex() == 0) {
        TutorialController::setTutorialIndex(1);
        GameHooks::Current().hideSpeedUpHint();
        GameHooks::Current().bringTutorialToFront();
        GameHooks::Current().showTutorialFingerAt(uiPositionOf(levelupbtnImg));
    }
}

// The new level's label springs in and the level-up coins fly from it into the balance, whose
// coin gives a little punch as they land.
void GameingPanel::CelebrateLevelUp() {
    if (!levelText) return;
    engine::Transform& label = levelText->transform();
    // A second gain during the spring starts over at 1.8 instead of sharing the scale with the old
    // tween.
    engine::Tweens::killTweensOf(&label.gameObject());
    label.setLocalScale(glm::vec3(1.8f));
    engine::Tweens::scaleTo(label, glm::vec3(1.0f), 0.5f).setEase(engine::Ease::OutBack);
    auto* from = levelText->gameObject().getComponent<engine::RectTransform>();
    auto* to = coiniconImg ? coiniconImg->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!from || !to) return;
    if (AddGoldTween* burst = AddGoldTween::addgoldtween) burst->StartTween(*from, *to);
    engine::Transform& coin = coiniconImg->transform();
    // The coin swells from 0.7 to 0.82 s and is back to size at 1.12 s.
    engine::Tweens::scaleTo(coin, glm::vec3(1.35f), 0.12f).setDelay(0.7f).onComplete([&coin] {
        engine::Tweens::scaleTo(coin, glm::vec3(1.0f), 0.3f).setEase(engine::Ease::OutBack);
    });
}

void GameingPanel::UpdateTutorial() {
    // Step 3 shows the bottom area alone and step 4 adds the side buttons. The step is read only
    // when this is called, so the claim in OnLevelUpBtnBtnClick calls it again after moving on.
    const int t = TutorialController::tutorialIndex();
    if (bottomRect) bottomRect->gameObject().setActive(t > 2);
    if (CameraController::_instance) CameraController::_instance->SetBottomCovered(t > 2);
    const bool sides = t > 3;
    // A button whose panel isn't found stays hidden, since its press would open nothing.
    show(buildingBtnImg, sides && PanelExists("BuildingUpgradePanel"));
    show(countryBtnImg, sides && PanelExists("SelectCountryPanel"));
    show(carmanagerBtn, sides && PanelExists("CarManagerPanel"));
    show(dailyBtn, sides && PanelExists("DailyPanel"));
    show(giftBtn, sides);
    show(settingBtn, PanelExists("SettingPanel"));
    if (bottomui) bottomui->UpdateTutorial();
}

bool GameingPanel::PanelExists(const char* className) {
    return UIManager::FindPanelNamed(className) != nullptr;
}

void GameingPanel::UpdateBottomText(const StationClass& station) {
    // In the first 3 s of the run the car hint is left as it is; the rest below updates
    // regardless.
    if (engine::Time::realtimeSinceStartup() > 3.0) {
        bool claimable = false;
        // One car that can be claimed and isn't unlocked is enough; null entries are skipped.
        for (const auto& car : station.carList)
            claimable = claimable || (car && car->CanClaim() && !car->unlock);
        show(carAnimationSpark, claimable);
        if (carAnimation) {
            if (claimable)
                carAnimation->play();
            else
                carAnimation->pause();
        }
    }
    if (bottomui) bottomui->UpdateBottomText(station);
    const BigInteger& coins = CoinManager::coin();
    // A hint lights only if the upgrade can be paid now: 500 coins meet a cost of 500. Offline
    // level 99 and ornaments level 13 are the last that count.
    const bool offline = PlayerProgress::offlineLevel < 100 && coins >= PlayerProgress::OfflineLevelUpCost();
    const bool ornaments = PlayerProgress::gameLevel >= station.OrnamentsCanUnLockLevel() &&
                           station.ornamentsLevel <= 13 && coins >= station.OrnamentsLevelUpCost();
    show(buildingEffect, offline || ornaments);
    bool openable = false;
    for (const auto& s : PlayerProgress::stations) openable = openable || (s && !s->unlock && s->canunlock());
    show(conutryEffect, openable);
}

void GameingPanel::UpdateCountryIcon() {
    // A negative index turns into a huge unsigned value, so the one size check below rejects it
    // too.
    const auto i = static_cast<std::size_t>(PlayerProgress::stationIndex);
    if (countryBtnImg && i < countryIcons.size()) countryBtnImg->setSprite(countryIcons[i]);
}

void GameingPanel::UpdateShake(bool on) {
    show(shakeonImg, on);
    show(shakeoffImg, !on);
}

void GameingPanel::UpdateSound(float volume) {
    // Any volume but exactly 0 counts as on, so 0.3 shows the on icon.
    show(soundonImg, volume != 0.0f);
    show(soundoffImg, volume == 0.0f);
}

void GameingPanel::OnShakeBtnBtnClick() {
    // Only the setting changes here; the icons follow when the bound callback reaches UpdateShake.
    HapticController::setFeedbackEnable(!HapticController::feedbackEnable());
    HapticController::IOSFeedback(3);
}

void GameingPanel::OnSoundBtnBtnClick() {
    SFXManager::ChangeVolume(SFXManager::SoundOn() ? 0.0f : 1.0f);
    SFXManager::Play(0);
}

void GameingPanel::OnLevelUpBtnBtnClick() {
    // t keeps the step from before the press: a press at step 1 sets the index to 2, but the t > 3
    // test below still sees 1.
    const int t = TutorialController::tutorialIndex();
    if (t == 1) {
        TutorialController::setTutorialIndex(2);
        GameHooks::Current().hideLevelUpHint();
    }
    if (t > 3) GameHooks::Current().hideLevelUpTutorial();
    SFXManager::Play(5);
    // With the hook filled, the reward is passed on and nothing is paid here.
    if (const GameHooks& hooks = GameHooks::Current(); hooks.showLevelUpReward.filled()) {
        hooks.showLevelUpReward(PlayerProgress::LevelUPEarning());
    } else {
        // What the reward panel does: pay the earning once and level up (three times, without a
        // video, in the tutorial's claim step, which then goes on to the first upgrade).
        const bool claimStep = TutorialController::tutorialIndex() == 2;
        // The index was read afresh, so a press at step 1 counts as the claim step: it pays three
        // times, moves to 3, and UpdateTutorial then shows the bottom area.
        GameFlow::ClaimLevelUp(claimStep ? 3 : 1);
        if (auto* burst = UIManager::FindPanel<EarningEffectsPanel>())
            burst->ShowEffect(uiPositionOf(levelupbtnImg));
        if (claimStep) {
            TutorialController::setTutorialIndex(3);
            if (auto* tutorial = UIManager::FindPanel<TutorialPanel>()) tutorial->DoubleHide();
            UpdateTutorial();
        }
    }
    HapticController::IOSFeedback(1);
}

void GameingPanel::LogButton(const char* name) const {
    GameAnalytics::AnalyticsLogEvent("btn_click",
                                     {{"level_id", PlayerProgress::gameLevel},
                                      {"name", name},
                                      {"scene", "scene_" + PlayerProgress::currentStationStr()}},
                                     false);
}

void GameingPanel::OnCountryBtnClick() {
    // Looked up by class name, so the panel's type isn't needed here; if it is missing, the press
    // gives only haptics.
    if (UIPanel* p = UIManager::FindPanelNamed("SelectCountryPanel")) p->Show();
    HapticController::IOSFeedback(1);
}

void GameingPanel::OnBulidingBtnClick() {
    if (UIPanel* p = UIManager::FindPanelNamed("BuildingUpgradePanel")) p->Show();
    HapticController::IOSFeedback(1);
}

void GameingPanel::OnDailyBtnClick() {
    // Goes through the sign-in controller, which holds the days, instead of finding the panel by
    // name.
    if (auto* daily = GoManager::FindController<DailySignIn>()) daily->ShowPanel();
    HapticController::IOSFeedback(1);
    LogButton("DailyBtn");
}

void GameingPanel::OnCarManagerBtnClick() {
    if (UIPanel* p = UIManager::FindPanelNamed("CarManagerPanel")) p->Show();
    HapticController::IOSFeedback(1);
    LogButton("CarBtn");
}

void GameingPanel::OnSettingBtnClick() {
    if (UIPanel* p = UIManager::FindPanelNamed("SettingPanel")) p->Show();
    HapticController::IOSFeedback(1);
}
