#pragma once
// The parts the modal panels are built from: the full-screen root, the dimmed backdrop that takes
// every press behind the card, the card with its header and title, the round close button, and a
// buy row (badge, caption, level and a buy button with the coin and the cost).
#include <string>

#include <glm/glm.hpp>

#include "engine/tween/TweenAnimation.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace panelbuild {

// A panel's root filling the interface, inactive until the panel is shown.
engine::GameObject* modalRoot(engine::GameObject& ui, const std::string& name);
// The dark veil over the station; it takes the presses that miss the card.
engine::UiImage* backdrop(engine::GameObject& root, const char* name);
// A card centred on the screen, moved by `offset`.
engine::UiImage* card(engine::GameObject& root, const char* name, const char* sprite, glm::vec2 size,
                      glm::vec2 offset = glm::vec2(0.0f));
// The title in the card's header band; with an id, that text of the string table.
engine::UiText* title(engine::GameObject& card, int id = 0);
engine::UiButton* closeButton(engine::GameObject& parent, const char* name, glm::vec2 anchor,
                              glm::vec2 offset, float size = 84.0f);

// The object names of one buy row: the row and its icon, button, coin, cost, caption and level.
struct RowNames {
    std::string row, icon, button, coin, cost, caption, level;
};
// A row of `width`, its top-centre `y` below the top of the card.
void buyRow(engine::GameObject& card, const RowNames& names, const char* badge, float width, float y);

// A looping back-and-forth animation of the object (a pulse, a bob, a wiggle).
engine::TweenAnimation* loopTween(engine::GameObject& o, engine::TweenAnimation::Kind kind, glm::vec3 from,
                                  glm::vec3 to, float seconds, bool autoPlay = true);

// A text from the string table by id, set when the panel first opens.
engine::UiText* localized(engine::GameObject& o, int id, float size, glm::vec4 color, bool outline = true);

// The row names of a family: "Frequency" gives Frequency, FrequencyIcon, FrequencyUpgradeBtn,
// FrequencyCoinIcon, the cost text named `cost`, FrequencyText and FrequencyLevel.
RowNames rowNames(const std::string& stem, const std::string& button, const std::string& cost);

}  // namespace panelbuild
