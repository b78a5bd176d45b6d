/*
 * Shows paid amounts as floating coins. The pool collects its items once, inactive ones included,
 * and offers ShowEarningText to the scene through a hook. A request takes the first inactive item,
 * moves the point to where the text fits, and starts the item, which rises, fades and switches
 * itself off; being inactive is what marks it free again.
 */
#include "game/ui/EarningCoinPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/DelayEventHandler.h"
#include "game/framework/PellKit.h"
#include "game/model/GameHooks.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTweens.h"

void EarningUI::Show(const glm::vec2& pos, const std::string& text) {
    // The item covers the screen and grows about its centre: the coin goes where, grown, it
    // lands on `pos`.
    transform().setLocalScale(glm::vec3(Scale));
    if (earningIcon) earningIcon->setColor({1, 1, 1, 1});
    if (earningText) {
        earningText->setColor({1, 1, 1, 1});
        earningText->setText(text);
    }
    auto* rect = earningIcon ? earningIcon->gameObject().getComponent<engine::RectTransform>() : nullptr;
    // A point at x 260 becomes 200 here, and the 1.3 scale brings it back to 260.
    const glm::vec2 at = pos / Scale;
    if (rect) rect->setAnchoredPosition(at);
    gameObject().setActive(true);
    if (rect) UiTweens::AnchoredY(*rect, at.y + 100.0f, 3.0f);
    // The rise takes 3 s; the fade waits 1 s and takes 2 s, so both end together. Hide hangs on
    // the text's fade, or runs right after the wait if there is no text.
    DelayExtend::Delay(*this, 1.0f, [this] {
        if (earningIcon) UiTweens::Fade(*earningIcon, 0.0f, 2.0f);
        if (earningText)
            UiTweens::Fade(*earningText, 0.0f, 2.0f).onComplete([this] { Hide(); });
        else
            Hide();
    });
}

void EarningUI::Hide() {
    gameObject().setActive(false);
}

void EarningCoinPool::awake() {
    UIPanel::awake();
    uilist = gameObject().getComponentsInChildren<EarningUI>(true);
    GameHooks::Of(scene()).showEarningText.fill(
        this, [this](const glm::vec2& pos, const std::string& text) { ShowEarningText(pos, text); });
}

void EarningCoinPool::onDestroy() {
    GameHooks::Of(scene()).showEarningText.clear(this);
}

void EarningCoinPool::ShowEarningText(const glm::vec2& pos, const std::string& text) {
    for (EarningUI* item : uilist)
        if (!item->gameObject().activeSelf()) {
            item->Show(InsideScreen(*item, pos, text), text);
            return;
        }
}

// A car at the edge of the view pays where its amount can still be read: the whole amount, its
// coin and its 100-unit rise stay inside the screen and below the top bar.
glm::vec2 EarningCoinPool::InsideScreen(const EarningUI& item, const glm::vec2& pos,
                                        const std::string& text) const {
    const glm::vec2 half = PellKit::uisize() * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) return pos;
    float textWidth = 0.0f;
    if (item.earningText) {
        // Measuring needs the new text in place, so the old one is put back: this query leaves the
        // item's text as it was.
        const std::string before = item.earningText->text();
        item.earningText->setText(text);
        textWidth = item.earningText->preferredSize().x;
        item.earningText->setText(before);
    }
    float top = half.y;
    if (auto* main = UIManager::FindPanel<GameingPanel>(); main && main->topImg)
        if (auto* bar = main->topImg->gameObject().getComponent<engine::RectTransform>())
            top -= bar->sizeDelta().y;
    constexpr float Scale = EarningUI::Scale, Icon = 20.0f, Gap = 4.0f, Rise = 100.0f, Margin = 8.0f;
    // Local sizes are multiplied by Scale: with half.x 540 the left limit is -540 + 28 * 1.3 =
    // -503.6.
    const float left = -half.x + (Icon + Margin) * Scale;
    const float right = half.x - (Icon + Gap + textWidth + Margin) * Scale;
    glm::vec2 p = pos;
    // When the text is too wide for both limits the left one wins; clamp also requires them in
    // order.
    p.x = left <= right ? std::clamp(p.x, left, right) : left;
    p.y = std::min(p.y, top - (Rise + Icon + Margin) * Scale);
    return p;
}
