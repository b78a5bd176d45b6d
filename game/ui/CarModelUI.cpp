#include "game/ui/CarModelUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/scene/CarRenderCamera.h"

bool CarModelUI::TakePortrait() {
    // Looked up each time: a copy made from a template must not paint the template's image.
    auto* image = gameObject().getComponent<engine::UiImage>();
    if (!studio || !image || portrait < 0 || portrait >= static_cast<int>(studio->sprites.size()))
        return false;
    const auto& sprite = studio->sprites[static_cast<std::size_t>(portrait)];
    if (!sprite) return false;
    image->setSprite(sprite);
    image->setColor(glm::vec4(1.0f));
    return true;
}

void CarModelUI::onEnable() {
    shown_ = TakePortrait();
}

void CarModelUI::update() {
    if (!shown_) shown_ = TakePortrait();
}
