#include "game/ui/EarningCoinPool.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/DelayEventHandler.h"
#include "game/model/GameHooks.h"
#include "game/ui/UiTweens.h"

void EarningUI::Show(const glm::vec2& pos, const std::string& text) {
    transform().setLocalScale(glm::vec3(1.3f));
    if (earningIcon) earningIcon->setColor({1, 1, 1, 1});
    if (earningText) {
        earningText->setColor({1, 1, 1, 1});
        earningText->setText(text);
    }
    auto* rect = earningIcon ? earningIcon->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->setAnchoredPosition(pos);
    gameObject().setActive(true);
    if (rect) UiTweens::AnchoredY(*rect, pos.y + 100.0f, 3.0f);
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
            item->Show(pos, text);
            return;
        }
}
