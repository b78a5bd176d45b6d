#include "game/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

engine::Tween UiTweens::Color(engine::Graphic& g, const glm::vec4& to, float duration) {
    engine::Graphic* p = &g;
    return engine::Tweens::to([p] { return p->color(); }, [p](const glm::vec4& c) { p->setColor(c); }, to,
                              duration)
        .setTarget(p);
}

engine::Tween UiTweens::Fade(engine::Graphic& g, float alpha, float duration) {
    engine::Graphic* p = &g;
    return engine::Tweens::to([p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); }, alpha, duration)
        .setTarget(p);
}

engine::Tween UiTweens::Fill(engine::UiImage& image, float amount, float duration) {
    engine::UiImage* p = &image;
    return engine::Tweens::to([p] { return p->fillAmount(); }, [p](float f) { p->setFillAmount(f); }, amount,
                              duration)
        .setTarget(p);
}

engine::Tween UiTweens::Anchored(engine::RectTransform& rect, const glm::vec2& to, float duration) {
    engine::RectTransform* p = &rect;
    return engine::Tweens::to([p] { return p->anchoredPosition(); },
                              [p](const glm::vec2& v) { p->setAnchoredPosition(v); }, to, duration)
        .setTarget(p);
}

engine::Tween UiTweens::AnchoredY(engine::RectTransform& rect, float y, float duration) {
    engine::RectTransform* p = &rect;
    return engine::Tweens::to([p] { return p->anchoredPosition().y; },
                              [p](float v) {
                                  p->setAnchoredPosition({p->anchoredPosition().x, v});
                              },
                              y, duration)
        .setTarget(p);
}
