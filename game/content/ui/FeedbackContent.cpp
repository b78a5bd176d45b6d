/*
 * Builds the nodes of the feedback effects ahead of time and hands them to the components that run
 * them; no motion is computed here. The button helpers work on a button that is already in the
 * tree and return the added component, so the caller can tune it further. The two layer builders
 * each add one full-size child to the interface root with a fixed number of pictures to reuse.
 */
#include "game/content/ui/FeedbackContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/content/ui/UiBuild.h"
#include "game/ui/AddGoldTween.h"
#include "game/ui/BoxBtnTween.h"
#include "game/ui/CanUpEffectUI.h"
#include "game/ui/TouchEffect.h"
#include "game/ui/TouchEffectsPanel.h"

using engine::GameObject;
using namespace uibuild;

namespace uieffects {

// Returns null, with nothing created, when the button has no parent or no RectTransform. The
// button's rectangle is copied during the call, so its place and size have to be set before.
CanUpEffectUI* AddCanUpCircles(engine::UiButton& button, glm::vec4 color, glm::vec2 scale, int circles) {
    GameObject& target = button.gameObject();
    GameObject* parent = target.parent();
    auto* targetRect = target.getComponent<engine::RectTransform>();
    if (!parent || !targetRect) return nullptr;
    // A sibling just before the button, on the same rectangle, so the circles draw behind it.
    GameObject* effect = parent->createChild(target.name() + "CanUpEffect");
    auto* rect = effect->addComponent<engine::RectTransform>();
    rect->setAnchors(targetRect->anchorMin(), targetRect->anchorMax());
    rect->setPivot(targetRect->pivot());
    rect->setAnchoredPosition(targetRect->anchoredPosition());
    rect->setSizeDelta(targetRect->sizeDelta());
    // The new node was created behind its siblings in order; taking the button's index moves it in
    // front of the button in the list.
    effect->setSiblingIndex(target.siblingIndex());
    auto* ui = effect->addComponent<CanUpEffectUI>();
    ui->color = color;
    ui->button = &button;
    // The scale works per axis: a 200 by 78 button with {0.86, 0.9} gets circles of 172 by about
    // 70.
    const glm::vec2 size = targetRect->sizeDelta() * scale;
    for (int i = 0; i < circles; ++i) {
        GameObject* circle = node(*effect, "Circle" + std::to_string(i), {0.5f, 0.5f}, size);
        ui->imageList.push_back(image(*circle, "glow", color, false));
        circle->setActive(false);
    }
    return ui;
}

BoxBtnTween* AddHop(GameObject& button, float height) {
    auto* hop = button.addComponent<BoxBtnTween>();
    hop->hight = height;
    return hop;
}

void BuildTouchEffects(GameObject& ui) {
    GameObject* layer = fill(ui, "TouchEffectsPanel");
    layer->addComponent<TouchEffectsPanel>();
    // Each ripple is its own small rectangle, so it grows about the touch.
    for (int i = 0; i < 6; ++i) {
        GameObject* item = node(*layer, "Touch" + std::to_string(i), {0.5f, 0.5f}, {46, 46});
        auto* effect = item->addComponent<TouchEffect>();
        effect->image = image(*item, "ripple", {1, 1, 1, 1}, false);
        item->setActive(false);
    }
}

void BuildCoinBurst(GameObject& ui) {
    GameObject* layer = fill(ui, "AddGoldTween");
    // Unlike the ripples, these coins are left active here.
    for (int i = 0; i < 10; ++i)
        image(*node(*layer, "Gold" + std::to_string(i), {0.5f, 0.5f}, {52, 52}), "coin", {1, 1, 1, 1}, false);
    layer->addComponent<AddGoldTween>();
}

}  // namespace uieffects
