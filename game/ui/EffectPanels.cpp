/*
 * Runs three pooled screen effects. A ring follows an object: Show attaches it, UpdateEffect fills
 * it, and Hide fades it out and frees it. A burst plays at a point and is switched off 3 seconds
 * later. A coin payment is split in CoinPool::Show; its CoinTween pieces fly, and each landing
 * calls Report, which adds a share to the balance. Rings and bursts count as free while inactive,
 * and only rings grow in number by cloning a template.
 */
#include "game/ui/EffectPanels.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/framework/PellKit.h"
#include "game/model/CoinManager.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/UiTweens.h"

using engine::GameObject;

// ---------------------------------------------------------------- stop rings

void GasEffectUI::awake() {
    recttrans = gameObject().getComponent<engine::RectTransform>();
    if (!image) image = gameObject().getComponent<engine::UiImage>();
    if (!fillImg)
        if (GameObject* fill = gameObject().find("Fill")) fillImg = fill->getComponent<engine::UiImage>();
}

void GasEffectUI::Place() {
    GameObject* follow = followWorldPos.get();
    if (follow && recttrans)
        recttrans->setAnchoredPosition(PellKit::WorldToUgui(follow->transform().position()));
}

void GasEffectUI::Show(GameObject* follow) {
    hiding_ = false;
    // A ring taken up again during its fade must lose those tweens, or they would go on darkening
    // the images and switch it off.
    engine::Tweens::killTweensOf(image);
    engine::Tweens::killTweensOf(fillImg);
    if (image) image->setColor({1, 1, 1, 1});
    if (fillImg) fillImg->setColor({1, 1, 1, 1});
    followWorldPos = follow;
    Place();
    if (fillImg) fillImg->setFillAmount(0.0f);
    gameObject().setActive(true);
}

void GasEffectUI::lateUpdate() {
    // Runs after the frame's updates, so the ring is placed from where they left the followed
    // object.
    Place();
}

void GasEffectUI::UpdateEffect(float remaining) {
    // A remaining share of 0.25 gives a fill of 0.75.
    if (fillImg) fillImg->setFillAmount(1.0f - remaining);
}

void GasEffectUI::Hide() {
    // A second call during the fade is ignored, so the fade isn't started anew.
    if (hiding_ || !gameObject().activeSelf()) return;
    hiding_ = true;
    // Dropped at once: the ring fades where it stands instead of following the object on.
    followWorldPos.reset();
    // Both images fade to transparent black, then the ring is free again.
    if (fillImg) UiTweens::Color(*fillImg, {0, 0, 0, 0}, 1.0f);
    if (image) {
        UiTweens::Color(*image, {0, 0, 0, 0}, 1.0f).onComplete([this] {
            hiding_ = false;
            gameObject().setActive(false);
        });
    } else {
        gameObject().setActive(false);
    }
}

void GasEffectUIPanel::awake() {
    UIPanel::awake();
    effectlist = gameObject().getComponentsInChildren<GasEffectUI>(true);
    // The template is kept out of the list, so GetGasUI never hands it out as a ring.
    std::erase_if(effectlist,
                  [this](GasEffectUI* e) { return uiTemplate && &e->gameObject() == uiTemplate; });
}

// Returns an inactive ring, cloning the template when none is left; null means no template, or one
// without a ring component. A fading ring is still active, so it isn't taken.
GasEffectUI* GasEffectUIPanel::GetGasUI() {
    for (GasEffectUI* e : effectlist)
        if (!e->gameObject().activeInHierarchy()) return e;
    if (!uiTemplate) return nullptr;
    GameObject* made = scene().instantiate(*uiTemplate, &gameObject());
    made->setActive(false);
    auto* ring = made->getComponent<GasEffectUI>();
    if (ring) effectlist.push_back(ring);
    return ring;
}

// ---------------------------------------------------------------- reward burst

void EarningEffectsPanel::awake() {
    UIPanel::awake();
    effects = gameObject().getComponentsInChildren<EarningEffect>(true);
}

void EarningEffectsPanel::ShowEffect(const glm::vec2& uiPosition) {
    EarningEffect* free = nullptr;
    for (EarningEffect* e : effects)
        if (!e->gameObject().activeInHierarchy()) {
            free = e;
            break;
        }
    if (!free) return;  // all busy: no sound, no pulse
    HapticController::IOSFeedback(4);
    if (auto* rect = free->gameObject().getComponent<engine::RectTransform>())
        rect->setAnchoredPosition(uiPosition);
    free->gameObject().setActive(true);
    for (auto* part : free->gameObject().getComponentsInChildren<engine::TweenAnimation>()) part->restart();
    GameObject* burst = &free->gameObject();
    // The call comes 3 s later; the Ref yields null if the burst was destroyed by then.
    engine::Ref<GameObject> ref(burst);
    invoke(
        [ref] {
            if (GameObject* o = ref.get()) o->setActive(false);
        },
        3.0);
    SFXManager::Play(6);
}

void EarningEffectsPanel::ShowEffect() {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    ShowEffect(rect ? rect->anchoredPosition() : glm::vec2(0.0f));
}

// ---------------------------------------------------------------- coin flight

void CoinTween::Fly(const glm::vec3& start, const glm::vec3& control, const glm::vec3& target) {
    startPos = start;
    // Despite its name, endPos holds the curve's control point; the flight ends at targetPos.
    endPos = control;
    targetPos = target;
    gameObject().setActive(true);
    if (image) image->setColor({1, 1, 1, 1});
    transform().setLocalScale(glm::vec3(1.0f));
    timer = 0.0f;
    flying_ = true;
    if (auto* rect = gameObject().getComponent<engine::RectTransform>())
        rect->setAnchoredPosition(glm::vec2(start));
}

void CoinTween::update() {
    if (!flying_) return;
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (timer < 1.0f) {
        if (rect)
            rect->setAnchoredPosition(glm::vec2(PellKit::GetBezierPos(timer, startPos, endPos, targetPos)));
        // Higher indices fly faster, so landings spread out: index 0 needs 1 s, index 5 about 0.67
        // s.
        timer = std::min(1.0f, timer + engine::Time::deltaTime() * (static_cast<float>(index) * 0.1f + 1.0f));
        return;
    }
    Arrive();
}

void CoinTween::Arrive() {
    // Cleared first, so the next update can't report this landing twice.
    flying_ = false;
    if (returnAction) returnAction();
    engine::Tweens::scaleTo(transform(), glm::vec3(2.0f), 0.3f);
    if (image)
        UiTweens::Color(*image, {1, 1, 1, 0}, 0.3f).onComplete([this] { gameObject().setActive(false); });
    else
        gameObject().setActive(false);
}

void CoinPool::awake() {
    UIPanel::awake();
    coins = gameObject().getComponentsInChildren<CoinTween>(true);
    for (CoinTween* c : coins) {
        c->index = c->gameObject().siblingIndex();
        if (!c->image) c->image = c->gameObject().getComponent<engine::UiImage>();
        c->returnAction = [this] { Report(); };
    }
}

void CoinPool::Show(const glm::vec3& pos, const glm::vec3& targetPos, const BigInteger& coin,
                    std::function<void()> action) {
    // No coins to fly means no landings to pay on, so the sum is paid here; it also avoids
    // dividing by zero.
    if (coins.empty()) {
        CoinManager::AddCoin(coin);
        if (action) action();
        return;
    }
    const BigInteger n(static_cast<int>(coins.size()));
    getcoin = coin;
    // With 103 in 10 pieces, nine landings pay 10 and the last pays 13, so nothing is lost to
    // rounding.
    timecoin = coin / n;
    finalcoin = timecoin + coin % n;
    completeCount = 0;
    returnAction = std::move(action);
    gameObject().setActive(true);
    glm::vec3 control = (pos + targetPos) * 0.5f + glm::vec3(0.0f, 200.0f, 0.0f);
    if (auto* mid = midTrans ? midTrans->getComponent<engine::RectTransform>() : nullptr) {
        const glm::vec2 p = mid->anchoredPosition();
        control = {p.x, p.y, 0.0f};
    }
    for (CoinTween* c : coins) c->Fly(pos, control, targetPos);
}

// finalcoin goes to whichever coin lands last, not to a fixed one, and the caller's action runs
// only after it is paid.
void CoinPool::Report() {
    ++completeCount;
    SFXManager::Play(1);
    HapticController::IOSFeedback(1);
    if (completeCount < static_cast<int>(coins.size())) {
        CoinManager::AddCoin(timecoin);
        return;
    }
    CoinManager::AddCoin(finalcoin);
    if (returnAction) returnAction();
}
