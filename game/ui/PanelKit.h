#pragma once
// Small helpers the upgrade, settings and country panels share: finding a child's component by
// path, showing and hiding, the purchase event every buy button logs, and the gray of a row that
// cannot be used yet.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/framework/BigInteger.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
struct Sprite;
}  // namespace engine

namespace panelkit {

constexpr glm::vec4 Gray{0.5f, 0.5f, 0.5f, 1.0f};
constexpr glm::vec4 White{1.0f, 1.0f, 1.0f, 1.0f};

template <typename T>
T* At(engine::GameObject& root, const std::string& path) {
    engine::GameObject* o = root.find(path);
    return o ? o->getComponent<T>() : nullptr;
}

// Where the eight parts of a buy row go: the row and its icon, the button's image and button, the
// coin, the cost, the caption and the level.
struct RowParts {
    engine::UiImage** row;
    engine::UiImage** icon;
    engine::UiImage** buttonImage;
    engine::UiButton** button;
    engine::UiImage** coin;
    engine::UiText** cost;
    engine::UiText** caption;
    engine::UiText** level;
};
// Finds the row "Back/<stem>": <stem>Icon, the button, <button>/<stem>CoinIcon, <button>/<cost>,
// <stem>Text and <stem>Level.
void FindRow(engine::GameObject& root, const std::string& stem, const std::string& button,
             const std::string& cost, const RowParts& parts);

template <typename C>
void Show(C* component, bool on) {
    if (component) component->gameObject().setActive(on);
}
inline void Show(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

void SetText(engine::UiText* text, const std::string& value);
void SetColor(engine::UiImage* image, const glm::vec4& color);
// A buy button: its sprite and whether it takes presses.
void SetBuyable(engine::UiButton* button, engine::UiImage* image,
                const std::shared_ptr<const engine::Sprite>& sprite, bool buyable);

// "btn_click" of a purchase: level, name, rank after the attempt, scene, the cost and the level's
// coin totals, in that order.
void LogPurchase(const std::string& name, int rank, const BigInteger& cost);
// "btn_click" of a plain button: level, name and scene.
void LogButton(const std::string& name);

}  // namespace panelkit
