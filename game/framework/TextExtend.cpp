/*
 * Counts the number in a text toward a target in timed steps, and adapts objects to the device
 * language when they awake. TextChangeTween stores the target and starts ChangeGoldText, which
 * writes the steps, then the exact target, and last runs the completion handler.
 */
#include "game/framework/TextExtend.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/framework/Extensions.h"
#include "game/framework/PellKit.h"

namespace {
int shownNumber(const engine::UiText& text) {
    return StringExtend::TryToInt(text.text()).value_or(0);
}
}  // namespace

engine::UiText& TextExtend::TextChangeTween(engine::UiText& text, int value) {
    if (value == shownNumber(text)) return text;
    target_ = value;
    // An earlier count still running would write its own numbers into the same text.
    text.stopAllRoutines();
    text.startRoutine(ChangeGoldText(&text));
    return text;
}

engine::UiText& TextExtend::OnComplete(engine::UiText& text, std::function<void()> handler) {
    complete_ = std::move(handler);
    return text;
}

engine::Routine TextExtend::ChangeGoldText(engine::UiText* text) {
    int now = shownNumber(*text);
    const int d = target_ - now;
    if (d != 0) {
        co_await engine::WaitSeconds{StepSeconds};
        // From 0 to 1020 the step is 20, so 50 updates reach 1000 and the final write sets 1020.
        // Differences below 50 go in twos: 0 to 5 shows 2, 4, 5.
        const int step = std::abs(d) >= MaxUpdates ? std::abs(d) / MaxUpdates : 2;
        const bool up = d > 0;
        for (int shown = 0;;) {
            now += up ? step : -step;
            if (up ? now >= target_ : now <= target_) break;
            text->setText(std::to_string(now));
            if (++shown >= MaxUpdates) break;
            co_await engine::WaitSeconds{StepSeconds};
        }
    }
    text->setText(std::to_string(target_));
    if (complete_) {
        // The handler is taken out before it runs, so it can set a new one for the next count.
        auto done = std::move(complete_);
        complete_ = nullptr;
        done();
    }
}

void LanguageActive::awake() {
    if (PellKit::language() != language) gameObject().setActive(false);
}

void LanguangeFont::awake() {
    for (engine::UiText* t : gameObject().getComponentsInChildren<engine::UiText>(true)) {
        t->setFont(vieFont);
        t->setFontSize(1.0f);
        t->setMaxSize(t->maxSize() - 10.0f);
    }
}
