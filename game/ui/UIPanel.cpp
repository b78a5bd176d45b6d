/*
 * Implements the show and hide cycle shared by the panels, plus bulk scaling and recolouring of
 * their images and texts. Show() and Hide() keep the flags and leave the visible change to LShow()
 * and LHide(), which subclasses may override. The bulk operations work on the two lists gathered
 * in awake(), so they have nothing to act on before it has run.
 */
#include "game/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/DelayEventHandler.h"
#include "game/scene/CameraController.h"
#include "game/services/SFXManager.h"
#include "game/ui/UiTweens.h"

void UIPanel::awake() {
    // Gathered once: an image or text added later is not reached by the bulk operations unless the
    // lists are filled again.
    imagelist = gameObject().getComponentsInChildren<engine::UiImage>(true);
    textlist = gameObject().getComponentsInChildren<engine::UiText>(true);
}

void UIPanel::Init() {
    LBehaviour::Init();
    Adapt();
}

void UIPanel::Show() {
    // The flags are set before LShow(), so an override, or code run by the activation, already
    // finds ShowIng() true. Hide() leaves firstOpen set.
    firstOpen = true;
    ShowIng_ = true;
    LShow();
}

void UIPanel::Hide() {
    ShowIng_ = false;
    LHide();
}

void UIPanel::LShow() {
    gameObject().setActive(true);
}
void UIPanel::LHide() {
    gameObject().setActive(false);
}

// An empty name excludes nothing; otherwise all elements with exactly that name are skipped.
template <typename Fn>
void UIPanel::ForEachElement(const std::string& except, Fn fn) {
    for (engine::UiImage* i : imagelist)
        if (except.empty() || i->name() != except) fn(*i);
    for (engine::UiText* t : textlist)
        if (except.empty() || t->name() != except) fn(*t);
}

void UIPanel::UIToScale(const glm::vec3& scale, const std::string& except) {
    // The scale is local, so nested elements multiply: a text below an image, both set to 0.5,
    // appears at 0.25.
    ForEachElement(except, [&](engine::Graphic& g) { g.transform().setLocalScale(scale); });
}

void UIPanel::UIToColor(const glm::vec4& color, const std::string& except) {
    ForEachElement(except, [&](engine::Graphic& g) { g.setColor(color); });
}

void UIPanel::UIToScaleTween(const glm::vec3& scale, float timer, const std::string& except,
                             std::function<void()> complete) {
    ForEachElement(except, [&](engine::Graphic& g) {
        engine::Tweens::scaleTo(g.transform(), scale, timer).setUnscaled();
    });
    // The completion follows the delay utility, not any single tween.
    DelayExtend::Delay(*this, timer, [complete] {
        if (complete) complete();
    });
}

void UIPanel::UIToColorTween(const glm::vec4& color, float timer, const std::string& except,
                             std::function<void()> complete) {
    ForEachElement(except, [&](engine::Graphic& g) { UiTweens::Color(g, color, timer).setUnscaled(); });
    // One delay serves the whole batch, so the completion is requested once however many elements
    // there are, even none.
    DelayExtend::Delay(*this, timer, [complete] {
        if (complete) complete();
    });
}

void UIPanel::PlayModalPopIn(engine::GameObject* card, engine::GameObject* closeButton, int sound) {
    SFXManager::Play(sound);
    // Both start sizes are set before the tween begins. The button grows from the card's
    // completion, so it reaches full size about 0.7 s after the start, and it must still exist
    // when the card finishes.
    if (card) card->transform().setLocalScale({0.0f, 1.0f, 1.0f});
    if (closeButton) closeButton->transform().setLocalScale(glm::vec3(0.0f));
    if (card) {
        engine::Tweens::scaleTo(card->transform(), glm::vec3(1.0f), 0.4f)
            .setEase(engine::Ease::OutBack)
            .onComplete([closeButton] {
                if (closeButton) engine::Tweens::scaleTo(closeButton->transform(), glm::vec3(1.0f), 0.3f);
            });
    }
    ModalMarkerOn();
}

// Does nothing when there is no camera controller or it has no mask.
void UIPanel::ModalMarkerOff() {
    if (CameraController::_instance && CameraController::_instance->mask)
        CameraController::_instance->mask->setActive(false);
}

void UIPanel::ModalMarkerOn() {
    if (CameraController::_instance && CameraController::_instance->mask)
        CameraController::_instance->mask->setActive(true);
}
