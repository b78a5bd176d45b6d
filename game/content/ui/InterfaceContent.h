#pragma once
// The interface root "[UI]": the canvas, the panel registry and the panels built by code.
namespace engine {
class GameObject;
}

void BuildInterface(engine::GameObject& game);
