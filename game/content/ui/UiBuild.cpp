/*
 * Creates interface objects under a given parent and configures their components. node and fill
 * make the object with its RectTransform; image, text and button then add graphics to it, so
 * callers nest the calls, as in image(*node(...), ...). Sprites are fetched by name through uiart,
 * which must know the name by then. The returned pointers let the caller go on adjusting the
 * component.
 */
#include "game/content/ui/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/ui/UiArt.h"

namespace uibuild {

engine::GameObject* node(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 size, glm::vec2 offset) {
    engine::GameObject* o = parent.createChild(name);
    auto* r = o->addComponent<engine::RectTransform>();
    // Equal minimum and maximum anchors pin the object to one point of the parent, so its size is
    // exactly the size delta and does not follow the parent's.
    r->setAnchors(anchor, anchor);
    r->setPivot({0.5f, 0.5f});
    r->setSizeDelta(size);
    r->setAnchoredPosition(offset);
    return o;
}

engine::GameObject* fill(engine::GameObject& parent, const std::string& name, glm::vec2 insetMin,
                         glm::vec2 insetMax) {
    engine::GameObject* o = parent.createChild(name);
    o->addComponent<engine::RectTransform>()->stretchToParent(insetMin, insetMax);
    return o;
}

engine::RectTransform& rect(engine::GameObject& o) {
    return *o.getComponent<engine::RectTransform>();
}

engine::UiImage* image(engine::GameObject& o, const char* sprite, glm::vec4 color, bool raycast) {
    auto* img = o.addComponent<engine::UiImage>();
    if (sprite) {
        auto s = uiart::Get(sprite);
        img->setSprite(s);
        // Slicing keeps the corners at their own size when the object is stretched. A null sprite
        // name skips this block and leaves just the colour.
        if (s->border.any()) img->setType(engine::UiImage::Type::Sliced);
    }
    img->setColor(color);
    img->setRaycastTarget(raycast);
    return img;
}

engine::UiText* text(engine::GameObject& o, const std::string& content, float size, glm::vec4 color,
                     engine::TextAnchor align, bool bold, bool outline) {
    auto* t = o.addComponent<engine::UiText>();
    t->setText(content);
    t->setFont(bold ? engine::Font::defaultFont().bold() : engine::Font::defaultFont());
    t->setFontSize(size);
    // The text may shrink to fit its box, down to half the asked size: 32 can go to 16 but not
    // above 32.
    t->setBestFit(true);
    t->setMaxSize(size);
    t->setMinSize(size * 0.5f);
    t->setColor(color);
    t->setAlignment(align);
    // Labels take no taps, so a tap on a button's caption reaches the button's image.
    t->setRaycastTarget(false);
    if (outline) {
        auto* line = o.addComponent<engine::Outline>();
        line->setEffectColor(uiart::TextOutline);
        line->setEffectDistance(2.0f);
    }
    return t;
}

engine::UiButton* button(engine::GameObject& o, const char* sprite) {
    auto* img = image(o, sprite);
    auto* b = o.addComponent<engine::UiButton>();
    b->setTargetGraphic(img);
    return b;
}

engine::TweenAnimation* loop(engine::GameObject& o, engine::TweenAnimation::Kind kind, glm::vec3 from,
                             glm::vec3 to, float seconds, engine::LoopType type, bool autoPlay) {
    auto* a = o.addComponent<engine::TweenAnimation>();
    a->kind = kind;
    a->from = from;
    a->to = to;
    a->duration = seconds;
    a->loops = -1;
    a->loopType = type;
    a->autoPlay = autoPlay;
    // A restarting loop jumps back to its first value, so easing would show as a change of speed
    // at the seam.
    if (type == engine::LoopType::Restart) a->ease = engine::Ease::Linear;
    return a;
}

engine::TweenAnimation* loopMove(engine::GameObject& o, glm::vec2 from, glm::vec2 to, float seconds,
                                 engine::LoopType type) {
    auto* a = loop(o, engine::TweenAnimation::Kind::Custom, glm::vec3(from, 0.0f), glm::vec3(to, 0.0f),
                   seconds, type);
    // rect dereferences its lookup unchecked, so the object needs a RectTransform before this
    // call. The setter keeps the raw pointer and relies on that component living as long as the
    // animation.
    engine::RectTransform* r = &rect(o);
    a->setter = [r](const glm::vec3& at) { r->setAnchoredPosition(glm::vec2(at)); };
    return a;
}

}  // namespace uibuild
