/*
 * Turns pointer input into page turns or list scrolling. A press on the pages starts a gesture,
 * the first direction to pass the threshold claims it until release, and the release picks the
 * page and slides the row there. The index, the row's position and the dots are kept in step by
 * onEnable and OnRelease.
 */
#include "game/ui/CarManagerRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInput.h"
#include "game/ui/CarManagerPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTweens.h"

using engine::Input;

void CarManagerRect::onEnable() {
    index = 0;
    down = false;
    // A slide still running would go on moving the row after it is put back at the first page.
    tween.kill();
    SetRowX(0.0f);
    UpdateToggles();
    canhorizontal = canvitercal = false;
    SetVerticalScrolling(false);
}

void CarManagerRect::update() {
    const glm::vec2 at = Input::pointerPosition();
    if (Input::pointerWentDown() && PressIsOnPages(at)) OnPress(at);
    if (!down) return;
    // A pointer no longer held also counts as a release, so a missed up event can't leave the
    // gesture open.
    if (Input::pointerWentUp() || !Input::pointerHeld())
        OnRelease(at);
    else
        OnHold(at);
}

bool CarManagerRect::PressIsOnPages(glm::vec2 at) const {
    const auto* ui = scene().system<engine::UiInput>();
    const engine::Graphic* top = ui ? ui->raycast(at) : nullptr;
    if (!top) return false;
    const engine::GameObject& hit = top->gameObject();
    return &hit == &gameObject() || hit.isChildOf(gameObject());
}

void CarManagerRect::OnPress(glm::vec2 at) {
    // The lists stay still until the drag proves vertical; OnHold switches them on again.
    SetVerticalScrolling(false);
    down = true;
    tween.kill();
    downpos = movepos = at;
    canhorizontal = canvitercal = false;
}

void CarManagerRect::OnHold(glm::vec2 at) {
    if (!canhorizontal && !canvitercal) {
        // Sideways is tested first, so it wins when both distances pass the threshold in one
        // frame.
        if (std::abs(at.x - downpos.x) > DragPixels) {
            canhorizontal = true;
        } else if (std::abs(at.y - downpos.y) > DragPixels) {
            canvitercal = true;
            SetVerticalScrolling(true);
        }
    }
    const float dx = at.x - movepos.x;
    movepos = at;
    // The step scales with frame time: at 0.02 s a 10-pixel move shifts the row by 5.
    if (canhorizontal && std::abs(dx) > 0.1f && rect)
        SetRowX(rect->anchoredPosition().x + dx * engine::Time::deltaTime() * 25.0f);
}

void CarManagerRect::OnRelease(glm::vec2 at) {
    down = false;
    if (canhorizontal) {
        const int before = index;
        // Measured from the press, not the last frame. On page 1, d = -45 gives page 2 and a
        // target x of -1262. A short drag, or one past either end, keeps the index, and the slide
        // brings the row back.
        const float d = at.x - downpos.x;
        if (d > DragPixels && index > 0)
            --index;
        else if (d < -DragPixels && index < PageCount - 1)
            ++index;
        if (rect) {
            const glm::vec2 to(static_cast<float>(index) * -PageWidth, rect->anchoredPosition().y);
            tween = UiTweens::Anchored(*rect, to, SlideSeconds);
        }
        UpdateToggles();
        // Only arriving from another page counts, so springing back to the research page makes no
        // new offer.
        if (index == ResearchPage && before != ResearchPage)
            if (auto* panel = UIManager::FindPanel<CarManagerPanel>()) panel->CheckVideo();
    }
    canhorizontal = canvitercal = false;
}

void CarManagerRect::UpdateToggles() {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->setSprite(toggleSprites[static_cast<int>(i) == index ? 0 : 1]);
}

void CarManagerRect::SetVerticalScrolling(bool on) {
    for (engine::ScrollView* s : scrolls)
        if (s) s->vertical = on;
}

void CarManagerRect::SetRowX(float x) {
    if (!rect) return;
    rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}
