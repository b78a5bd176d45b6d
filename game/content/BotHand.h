#pragma once
// The bot's finger: it taps interface elements and scene objects at their screen positions
// through the input layer, and only where a player could tap them now (the element is shown and
// takes the press there, the object is on screen and nothing of the interface covers it). So
// whatever the bot reaches, a player can reach.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
class UiButton;
}  // namespace engine

class BotHand {
public:
    explicit BotHand(engine::Scene& scene) : scene_(&scene) {}

    // Queues a tap on the button; false when a player could not press it now.
    bool Tap(const engine::UiButton* button) const;
    // Queues a tap on the scene object's screen position; false when it is off screen, covered
    // by the interface, or another object would take the tap.
    bool TapObject(const engine::GameObject& object) const;
    // Queues a drag from one screen point to another in `steps` moves.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) const;
    // No gesture is waiting to be played.
    static bool Idle();

    // The screen point at which a player would press the button, if it takes a press there.
    static bool PressPoint(const engine::UiButton& button, const engine::Scene& scene, glm::vec2& at);

private:
    void QueueTap(glm::vec2 at) const;

    engine::Scene* scene_;
};
