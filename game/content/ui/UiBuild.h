#pragma once
// Small helpers to build interface objects by code: every node has a RectTransform placed by
// anchors and offsets relative to its parent.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/text/TextAnchor.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {
class GameObject;
class RectTransform;
struct Sprite;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

namespace uibuild {

// A child of `size` whose centre sits at `anchor` of its parent, moved by `offset`.
engine::GameObject* node(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                         glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f));
// A child filling its parent, less insets.
engine::GameObject* fill(engine::GameObject& parent, const std::string& name,
                         glm::vec2 insetMin = glm::vec2(0.0f), glm::vec2 insetMax = glm::vec2(0.0f));
engine::RectTransform& rect(engine::GameObject& o);

// A sliced image when the sprite has a border, a simple one otherwise.
engine::UiImage* image(engine::GameObject& o, const char* sprite, glm::vec4 color = glm::vec4(1.0f),
                       bool raycast = true);
engine::UiText* text(engine::GameObject& o, const std::string& content, float size, glm::vec4 color,
                     engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = true,
                     bool outline = true);
engine::UiButton* button(engine::GameObject& o, const char* sprite);
// An animation of the object that loops for ever (yoyo eases, restarting loops run linear).
engine::TweenAnimation* loop(engine::GameObject& o, engine::TweenAnimation::Kind kind, glm::vec3 from,
                             glm::vec3 to, float seconds, engine::LoopType type, bool autoPlay = true);
// The same for a move: interface elements move by their anchored position (the layout writes
// their transform's position).
engine::TweenAnimation* loopMove(engine::GameObject& o, glm::vec2 from, glm::vec2 to, float seconds,
                                 engine::LoopType type);

}  // namespace uibuild
