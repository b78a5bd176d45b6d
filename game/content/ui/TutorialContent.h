#pragma once
// The tutorial overlay: the introduction page, the pointing finger with its ripples and the
// spotlight.
namespace engine {
class GameObject;
}

void BuildTutorialPanel(engine::GameObject& ui);
