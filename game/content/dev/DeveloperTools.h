#pragma once
// The developer build's own interface, on a canvas above the game's: the frame-rate display and
// the test panel with its "DEV" button. Built only while the developer switch is on.
namespace engine {
class GameObject;
}

void BuildDeveloperTools(engine::GameObject& game);
